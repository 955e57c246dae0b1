/* The grammar of QORVEL.

   Bison makes the automaton, pack_tables.py packs it, and parse_loop.cpp runs it. An action is one line in the words
   of rule_actions.h. $$ is the place of $1, so a rule without an action passes $1 on, and an action that still needs
   $1 reads it before it assigns. What an action does not put into its node is dropped.

   Rules and nonterminals are numbered by their order here: add new ones at the end. */

%token EOI EOL COMMA SEMI
%token ID NUMBER HEX_NUMBER BIN_NUMBER STRING STRING_LITERAL DUAL_PARAMETER BANG
%token LSB RSB LRB RRB LCB RCB EQ DOT AT QUEST NOT
%token IF ELSEIF ELSE SWITCH CASE OTHERWISE FOR PARFOR WHILE TRY CATCH SPMD END
%token BREAK CONTINUE RETURN GLOBAL PERSISTENT
%token FUNCTION_TOKEN ARGUMENTS_BLOCK CLASSDEF PROPERTIES METHODS EVENTS ENUMERATION
%token EEND                /* `end` as an index, or as the name of a function */
%token STMTDO EXPDO ARRDO  /* fed first, to choose a goal other than the whole file */
%token OLDFUN              /* `function`, once many functions are open */

/* From the loosest binding to the tightest. */
%precedence FUNCTION_BODY
%left OROR
%left ANDAND
%left OR
%left AND
%left LT LTEQ GT GTEQ EQEQ NOTEQ
%left COLON
%left ADD SUB
%left MUL DOTMUL DIV DOTDIV SLASH DOTSLASH
%precedence PREFIX
%left HAT DOTHAT SQ DOTSQ

/* Each is settled by shifting: where something may be empty or may be over (a row, the statements after a condition,
   the blank lines between functions, a variable before `(`, the name after `catch`), the longer reading holds. */
%expect 39

%%

/* Goals and files */

File
  : STMTDO Stmts EOI                      { return script(node(StmtGoal, flat($2), $3)); }
  | EXPDO Expr EOI                        { return script(node(ExprGoal, $2, $3)); }
  | EXPDO Expr Seps EOI                   { return script(node(ExprGoal, $2, $4)); }
  | ARRDO ArrayData EOI                   { return script(node(Kinetrax, $2, $3)); }
  | Space Stmts EOI                       { return script(node(FileGoal, flat($2))); }
  | Space Stmts Space SetFunctionInScriptFlag ClosedFunctionList Space EOI
                                          { return script(with_local_functions(flat($2), flat($5))); }
  | Space Stmts Space SetFunctionInScriptFlag ClosedFunctionList Space GenStmtErrorIsScript Stmt
  | Space OpenFunctionList EOI            { return definitions(node(FileGoal, flat($2))); }
  | Space OpenFunctionList OldFunctionList EOI { return definitions(node(FileGoal, flat(node(Functions, $2, $3)))); }
  | Space ClosedFunctionList Space EOI    { return definitions(node(FileGoal, flat($2))); }
  | Space ClosedFunctionList Space GenStmtError Stmt
  | Space ClassDef Space ClosedFunctionList Space EOI { return definitions(node(FileGoal, $2, flat($4))); }
  | Space ClassDef Space EOI              { return definitions(node(FileGoal, $2)); }
  ;
GenStmtError
  : %empty                                { return fail<q_statement_not_in_a_function>(parser.closed_function_name); }
  ;
GenStmtErrorIsScript
  : %empty { return fail<q_function_defs_in_script_must_be_at_end>(parser.closed_function_name); }
  ;
Space
  : %empty                                { $$ = empty(); }
  | Space EOL
  ;

/* Functions */

Function
  : FUNCTION_TOKEN                        { ++parser.open_function_count; }
  ;
OpenFunctionList
  : OpenFunction                          { $$ = node(Functions, $1); }
  | OpenFunction OpenFunctionList         { $$ = node(Functions, $1, $2); }
  ;
OldFunctionList
  : OldFunction                           { $$ = node(Functions, $1); }
  | OldFunctionList OldFunction           { $$ = node(Functions, $1, $2); }
  ;
ClosedFunctionList
  : ClosedFunction                        { $$ = node(Stmts, $1); }
  | ClosedFunctionList Space ClosedFunction { $$ = trees.tree_cat($1, node(Stmts, $3)); }
  ;
OpenFunction
  : Function FormalOutputs Empt FormalInputs Sep FunctionBody { $$ = open_function($1, $2, $4, $5, flat($6)); }
  | Function FormalOutputs Empt FormalInputs Empt Empt { $$ = open_function($1, $2, $4, $5, node(Stmts)); }
  ;
OldFunction
  : OLDFUN FormalOutputs Empt FormalInputs Sep FunctionBody { $$ = open_function($1, $2, $4, $5, flat($6)); }
  | OLDFUN FormalOutputs Empt FormalInputs Empt Empt { $$ = open_function($1, $2, $4, $5, node(Stmts)); }
  ;
FunctionBody
  : %empty                                { $$ = node(Stmts); }
  | FunctionBody FunctionBodyEle          { $$ = node(Stmts, $1, $2); }
  ;
FunctionBodyEle
  : Stmt
  | ArgBlock
  ;
ClosedFunction
  : OpenFunction END                      { $$ = rewrites.make_closed_function(nullptr, $1, $2); }
  | OpenFunction Nests END                { $$ = rewrites.make_closed_function(&$2, $1, $3); }
  ;
Nests
  : ClosedFunction Space Stmts            { $$ = node(Stmts, $1, $3); }
  | ClosedFunction Space Stmts Nests      { $$ = node(Stmts, $1, $3, $4); }
  ;
Empt
  : %empty                                { $$ = empty(); }
  ;
FormalOutputs  /* the name of the function is its last child, for now */
  : Id_or_end                             { $$ = node(FcnNoOutputs, $1); }
  | ID EQ Id_or_end                       { $$ = node(FcnOneOutput, $1, $2, $3); }
  | LSB RSB EQ Id_or_end                  { $$ = node(FcnNoOutputs, $4); }
  | LSB IdList RSB EQ Id_or_end           { $$ = node(FcnManyOutputs, $1, flat($2), $3, $4, $5); }
  ;
FormalInputs
  : %empty                                { $$ = node(NoFcnInputs); }
  | NonEmptyFormalInputs
  ;
NonEmptyFormalInputs
  : LRB RRB                               { $$ = node(NoFcnInputs); }
  | LRB InList RRB                        { $$ = node(FcnInputs, $1, flat($2), $3); }
  ;
InList
  : ID                                    { $$ = node(IdList, $1); }
  | NOT                                   { $$ = node(IdList, temp_name($1)); }
  | InList COMMA ID                       { $$ = node(IdList, $1, $3); }
  | InList COMMA NOT                      { $$ = node(IdList, $1, temp_name($3)); }
  ;
IdList
  : ID                                    { $$ = node(IdList, $1); }
  | IdList COMMA ID                       { $$ = node(IdList, $1, $3); }
  ;

/* Classes */

LtExpr
  : qual_name
  | LtExpr AND LtExpr                     { $$ = node(And, $1, $3); }
  ;
ClassExpr
  : ID                                    { begin_class($1, nullptr); }
  | ID LT LtExpr                          { begin_class($1, &$3); $$ = node(Lt, $1, $3); }
  ;
ClassHead
  : CLASSDEF OptAvPairs ClassExpr Sep     { $$ = before_method(node(Colon, $1, $2, $3)); }
  ;
ClassDef
  : ClassHead ClassSections END           { end_class(); $$ = node(ClassDef, $1, flat($2), $3); }
  ;
OptAvPairs
  : %empty                                { $$ = node(AvPairs); }
  | LRB AvPairs RRB                       { $$ = flat($2); }
  ;
AvPairs
  : AvPair                                { $$ = node(AvPairs, $1); }
  | AvPairs COMMA AvPair                  { $$ = node(AvPairs, $1, $3); }
  ;
AvPair
  : ID                                    { $$ = node(AvPair, $1); }
  | NOT ID                                { $$ = node(AvPair, $1, $2); }
  | ID EQ Expr                            { $$ = node(AvPair, $1, $2, $3); }
  ;
ClassSections
  : %empty                                { $$ = node(ClassSections); }
  | ClassSections PropSection             { $$ = node(ClassSections, $1, $2); }
  | ClassSections MethodSection           { $$ = node(ClassSections, $1, $2); }
  | ClassSections EventSection            { $$ = node(ClassSections, $1, $2); }
  | ClassSections EnumSection             { $$ = node(ClassSections, $1, $2); }
  | ClassSections Sep
  ;
FiltID
  : ID
  | ID AT Qlist                           { $$ = node(Filter, $1, $3); }
  ;
Qlist
  : qual_name                             { $$ = node(IdSeq, $1); }
  | qual_name qual_name                   { $$ = node(IdSeq, $1, $2); }
  ;
qual_name
  : FunctionName                          { $$ = join($1); }
  ;
PropSection
  : PROPERTIES OptAvPairs PropList END    { $$ = node(Properties, $1, $2, flat($3), $4); }
  ;
PropList
  : %empty                                { $$ = node(PropList); }
  | PropList Sep Property                 { $$ = node(PropList, $1, $3); }
  | PropList Sep
  ;
Property
  : FiltID                                { $$ = node(Property, $1); }
  | FiltID EQ Expr                        { $$ = node(Property, $1, $3); }
  | PropTypeDecl                          { $$ = node(Property, $1); }
  | PropTypeDecl EQ Expr                  { $$ = node(Property, $1, $3); }
  ;
PropTypeDecl
  : ID SizeInfo                           { $$ = lowering.reduce_property_decl($1, $2, empty(), empty()); }
  | ID OptSizeInfo Validators1            { $$ = lowering.reduce_property_decl($1, $2, empty(), $3); }
  | ID OptSizeInfo qual_name              { $$ = lowering.reduce_property_decl($1, $2, $3, empty()); }
  | ID OptSizeInfo qual_name Validators1  { $$ = lowering.reduce_property_decl($1, $2, $3, $4); }
  ;
OptSizeInfo
  : %empty                                { $$ = empty(); }
  | SizeInfo
  ;
SizeInfo
  : LRB ExprList0 RRB                     { $$ = node(SizeDecl, $1, $2, $3); }
  ;
Validators1
  : LCB ExprList0 RCB                     { $$ = node(ValidatorDecl, $1, $2, $3); }
  ;
EnumSection
  : ENUMERATION OptAvPairs EnumList END   { $$ = node(Enumeration, $1, $2, flat($3), $4); }
  ;
EnumList
  : %empty                                { $$ = node(EnumList); }
  | EnumList Enum                         { $$ = node(EnumList, $1, $2); }
  | EnumList Sep
  ;
Enum
  : ID                                    { $$ = node(Enum, $1); }
  | ID LRB RRB                            { $$ = node(Enum, $1); }
  | ID LRB ExprList2 RRB                  { $$ = node(Enum, $1, flat($3)); }
  ;
MethodSection
  : METHODS OptAvPairs MethList END       { $$ = node(Methods, $1, $2, flat($3), $4); }
  ;
MethList
  : %empty                                { $$ = before_method(node(MethList)); }
  | MethList Sep                          { $$ = before_method($1); }
  | MethList ClosedFunction               { $$ = before_method(node(MethList, $1, $2)); }
  | MethList FormalOutputs Empt FormalInputs Sep { $$ = before_method(node(MethList, $1, method_signature($2, $4))); }
  ;
EventSection
  : EVENTS OptAvPairs EventList END       { $$ = node(Events, $1, $2, flat($3), $4); }
  ;
EventList
  : %empty                                { $$ = node(EventList); }
  | EventList Event Sep                   { $$ = node(EventList, $1, $2); }
  | EventList Sep
  ;
Event
  : ID                                    { $$ = node(Event, $1); }
  | ID LRB qual_name RRB                  { $$ = node(Event, $1, $2, $3, $4); }
  ;

/* The arguments blocks of a function */

ArgBlock
  : ARGUMENTS_BLOCK OptAvPairs ArgDeclList END SepEOI { $$ = node(ArgBlock, $1, $2, flat($3), $4); }
  ;
ArgDeclList
  : %empty                                { $$ = node(ArgDeclList); }
  | ArgDeclList Sep
  | ArgDeclList ArgDecl Sep               { $$ = node(ArgDeclList, $1, $2); }
  ;
ArgDecl
  : ArgDeclName ArgDeclType OptDefaultVal { $$ = node(ArgDecl, $1, $2, $3); }
  ;
ArgDeclName
  : NOT                                   { $$ = node(ArgDeclName, temp_name($1)); }
  | ID                                    { $$ = node(ArgDeclName, $1); }
  | ID DOT ID                             { $$ = node(ArgDeclName, $1, $2, $3); }
  | ID DOT QUEST qual_name                { $$ = node(ArgDeclName, $1, $2, $3, $4); }
  ;
ArgDeclType
  : OptSizeInfo OptQualName OptValidators { checks.check_too_few_dimensions($1); $$ = node(ArgDeclType, $1, $2, $3); }
  ;
OptQualName
  : %empty                                { $$ = empty(); }
  | qual_name                             { $$ = node(QualName, $1); }
  ;
OptValidators
  : %empty                                { $$ = empty(); }
  | Validators1
  ;
OptDefaultVal
  : %empty                                { $$ = node(DefaultValue); }
  | EQ Expr                               { $$ = node(DefaultValue, $1, $2); }
  ;

/* Statements */

Seps : Sep | Seps Sep ;
Sep  : COMMA | SEMI | EOL ;
Id_or_end
  : ID
  | EEND                                  { $$ = with_id($1, Q_ID); }
  | ID DOT FunctionName { if (!parser.in_class) return fail<q_no_dots>(); $$ = dotted_function_name($1, $2, $3); }
  ;
Stmt         : Sep | NonEmptyStmt ;
NonEmptyStmt : CommandStmt | NonCommandStmt ;
NonCommandStmt
  : Expr SepEOI                           { $$ = node(ExprStmt, $1, $2); }
  | UnseparatedStmt SepEOI                { $$ = node(NonExprStmt, $1, $2); }
  | Variable EQ Expr SepEOI { $$ = node(ExprStmt, node(Assign, $1, $2, $3), $4); return check_targets($$); }
  | Matrix EQ Expr SepEOI { $$ = node(ExprStmt, node(MultiAssign, $1, $2, $3), $4); return check_targets($$); }
  ;
SpmdBlock
  : SPMD Stmts END                        { $$ = node(Spmd, $1, flat($2), $3); }
  | SPMD LRB ExprList2 RRB Stmts END      { $$ = node(Spmd, $1, $2, flat($3), $4, flat($5), $6); }
  ;
UnseparatedStmt
  : IfStmt | SwitchStmt | ForStmt | WhileStmt | SpmdBlock | BREAK | RETURN | GlobalStmt | BANG | TryStmt | CONTINUE
  ;
Stmts
  : %empty                                { $$ = node(Stmts); }
  | Stmts Stmt                            { $$ = node(Stmts, $1, $2); }
  ;
IfStmt
  : IF Expr Stmts ElseifSelections ElseStmts END { $$ = node(IfStmt, $1, $2, flat($3), flat($4), $5, $6); }
  ;
ElseifSelections
  : %empty                                { $$ = node(PossibleElseif); }
  | ElseifSelections ElseifStmts          { $$ = node(PossibleElseif, $1, $2); }
  ;
ElseifStmts
  : ELSEIF Expr Stmts                     { $$ = node(ElseifStmt, $1, $2, flat($3)); }
  ;
ElseStmts
  : %empty                                { $$ = node(NoElse); }
  | ELSE Stmts                            { $$ = node(Else, $1, flat($2)); }
  ;
SwitchStmt
  : SWITCH Expr Seps CaseSelections OtherwiseStmts END { $$ = node(SwitchStmt, $1, $2, flat($4), $5, $6); }
  | SWITCH Expr CaseSelections OtherwiseStmts END { $$ = node(SwitchStmt, $1, $2, flat($3), $4, $5); }
  ;
CaseSelections
  : %empty                                { $$ = node(Cases); }
  | CaseSelections CaseSelection          { $$ = node(Cases, $1, $2); }
  ;
CaseSelection
  : CASE Expr Sep Stmts                   { $$ = node(Case, $1, $2, $3, flat($4)); }
  ;
OtherwiseStmts
  : %empty                                { $$ = node(NoOtherwise); }
  | OTHERWISE Stmts                       { $$ = node(Otherwise, $1, flat($2)); }
  ;
ForStmt
  : FOR ID EQ Expr Stmts END              { $$ = node(ForStmt, $1, $2, $3, $4, flat($5), $6); return lower_loop($$); }
  | FOR LRB ID EQ Expr RRB Stmts END      { $$ = node(ForStmt, $1, $3, $4, $5, flat($7), $8); }
  | PARFOR ID EQ Expr Stmts END           { $$ = node(ParForStmt, $1, Q_LRB, $2, $3, $4, Q_RRB, flat($5), $6); }
  | PARFOR LRB ID EQ Expr RRB Stmts END   { $$ = node(ParForStmt, $1, $2, $3, $4, $5, $6, flat($7), $8); }
  | PARFOR LRB ID EQ Expr COMMA ExprList2 RRB Stmts END
      { $$ = node(ParForStmt, $1, $2, $3, $4, $5, $6, flat($7), $8, flat($9), $10); }
  ;
WhileStmt
  : WHILE Expr Stmts END                  { $$ = node(WhileStmt, $1, $2, flat($3), $4); }
  ;
FunctionName
  : ID
  | FunctionName DOT ID                   { $$ = node(Dot, $1, $2, $3); }
  ;
Ids
  : ID                                    { $$ = node(IdSeq, $1); }
  | Ids ID                                { $$ = node(IdSeq, $1, $2); }
  ;
GlobalStmt
  : GLOBAL Ids                            { $$ = node(Global, $1, flat($2)); }
  | PERSISTENT Ids                        { $$ = node(Persistent, $1, flat($2)); }
  ;
CommandStmt
  : ID DualParameters SepEOI              { $$ = rewrites.make_command($1, flat($2), $3); }
  ;
SepEOI : Sep | EOI ;
TryStmt
  : TRY Stmts OptionalCatch END           { $$ = node(TryStmt, $1, flat($2), $3, $4); }
  ;
OptionalCatch
  : %empty                                { $$ = node(NoCatch); }
  | CATCH                                 { $$ = node(Catch, $1, node(Stmts)); }
  | CATCH Stmt Stmts                      { $$ = node(Catch, $1, flat(node(Stmts, $2, $3))); }
  | CATCH ID Sep Stmts                    { $$ = node(CatchE, $1, $2, $3, flat($4)); }
  ;
DualParameters
  : DUAL_PARAMETER                        { $$ = node(DualParameters, $1); }
  | DualParameters DUAL_PARAMETER         { $$ = node(DualParameters, $1, $2); }
  ;

/* Expressions */

Expr
  : AT NonEmptyFormalInputs Expr %prec FUNCTION_BODY { $$ = node(AnonymousFunction, $1, $2, $3); }
  | Expr OROR Expr                        { $$ = node(OrOr, $1, $2, $3); }
  | Expr ANDAND Expr                      { $$ = node(AndAnd, $1, $2, $3); }
  | Expr OR Expr                          { $$ = node(Or, $1, $2, $3); }
  | Expr AND Expr                         { $$ = node(And, $1, $2, $3); }
  | Expr LT Expr                          { $$ = node(Lt, $1, $2, $3); }
  | Expr LTEQ Expr                        { $$ = node(Le, $1, $2, $3); }
  | Expr GT Expr                          { $$ = node(Gt, $1, $2, $3); }
  | Expr GTEQ Expr                        { $$ = node(Ge, $1, $2, $3); }
  | Expr EQEQ Expr                        { $$ = node(Eq, $1, $2, $3); }
  | Expr NOTEQ Expr                       { $$ = node(Ne, $1, $2, $3); }
  | Expr COLON Expr                       { $$ = rewrites.make_range($1, $2, $3); }
  | Expr ADD Expr                         { $$ = node(Add, $1, $2, $3); }
  | Expr SUB Expr                         { $$ = node(Sub, $1, $2, $3); }
  | Expr MUL Expr                         { $$ = node(Mul, $1, $2, $3); }
  | Expr DOTMUL Expr                      { $$ = node(DotMul, $1, $2, $3); }
  | Expr DIV Expr                         { $$ = node(Div, $1, $2, $3); }
  | Expr DOTDIV Expr                      { $$ = node(DotDiv, $1, $2, $3); }
  | Expr SLASH Expr                       { $$ = node(RDiv, $1, $2, $3); }
  | Expr DOTSLASH Expr                    { $$ = node(DotRDiv, $1, $2, $3); }
  | ADD Expr %prec PREFIX                 { $$ = node(UnaryPlus, $1, $2); }
  | SUB Expr %prec PREFIX                 { $$ = node(UnaryMinus, $1, $2); }
  | NOT Expr %prec PREFIX                 { $$ = node(Not, $1, $2); }
  | Expr HAT Expr                         { $$ = rewrites.reassociate_unary_power(node(Power, $1, $2, $3)); }
  | Expr DOTHAT Expr                      { $$ = rewrites.reassociate_unary_power(node(DotPower, $1, $2, $3)); }
  | Expr SQ                               { $$ = node(Transpose, $1, $2); }
  | Expr DOTSQ                            { $$ = node(DotTranspose, $1, $2); }
  | LRB Expr RRB                          { $$ = node(ParenExpr, $1, $2, $3); }
  | AT FunctionName                       { $$ = node(At, $1, $2); }
  | QUEST FunctionName                    { $$ = meta_class_query($1, $2); }
  | Variable | Matrix | CellArray | NUMBER | STRING | STRING_LITERAL | HEX_NUMBER | BIN_NUMBER
  | EEND                                  { $$ = with_id($1, Q_END); }
  ;
Variable
  : ID
  | Variable DOT ID                       { $$ = node(Dot, $1, $2, $3); }
  | Variable LCB ExprList RCB             { $$ = node(CellIndex, $1, $2, $3, $4); }
  | Variable LRB ExprList0 RRB            { $$ = lower_int64_literal(parser, node(Subsref, $1, $2, $3, $4)); }
  | Variable DOT LRB Expr RRB             { $$ = node(DotParen, $1, $2, $3, $4, $5); }
  | Variable AT FunctionName              { $$ = lowering.reduce_at_expression($1, join($3), nullptr); }
  | Variable AT FunctionName LRB ExprList0 RRB { $$ = lowering.reduce_at_expression($1, join($3), &$5); }
  ;

/* Arguments */

NameValuePair
  : ID EQ Expr { $$ = node(NameValuePair, $1, $2, $3); if (checks.check_name_value_pair($$)) return stop; }
  ;
ExprList0
  : %empty                                { $$ = node(ExprList); }
  | ExprList
  ;
ExprList
  : ExprList1                             { $$ = flat($1); }
  ;
ExprList1
  : ArgExpr                               { $$ = node(ExprList, $1); }
  | ExprList1 COMMA ArgExpr               { $$ = node(ExprList, $1, $3); }
  ;
ArgExpr : Expr | COLON | NameValuePair ;
ExprList2  /* plain expressions only */
  : Expr                                  { $$ = node(ExprList, $1); }
  | ExprList2 COMMA Expr                  { $$ = node(ExprList, $1, $3); }
  ;

/* Matrices, cell arrays and value lists. The tokenizer supplies the commas that were not written. */

Matrix
  : LSB ArrayBody RSB                     { $$ = node(Matrix, $1, flat($2), $3); }
  | LSB RowSeps ArrayBody RSB             { $$ = node(Matrix, $1, flat($3), $4); }
  ;
CellArray
  : LCB ArrayBody RCB                     { $$ = node(CellArray, $1, flat($2), $3); }
  | LCB RowSeps ArrayBody RCB             { $$ = node(CellArray, $1, flat($3), $4); }
  ;
ArrayData
  : ArrayBody                             { $$ = flat($1); }
  | RowSeps ArrayBody                     { $$ = flat($2); }
  ;
ArrayBody
  : Row                                   { $$ = node(ArrayBody, flat($1)); }
  | Row COMMA                             { $$ = node(ArrayBody, flat($1)); }
  | ArrayBody RowSeps Row                 { $$ = node(ArrayBody, $1, flat($3)); }
  | ArrayBody RowSeps Row COMMA           { $$ = node(ArrayBody, $1, flat($3)); }
  ;
Row
  : %empty                                { $$ = node(Row); }
  | Expr                                  { $$ = node(Row, $1); }
  | Row COMMA NOT                         { $$ = node(Row, $1, temp_name($3)); }
  | Row COMMA Expr                        { $$ = node(Row, $1, $3); }
  | NOT                                   { $$ = node(Row, temp_name($1)); }
  ;
RowSeps : RowSep | RowSeps RowSep ;
RowSep  : SEMI | EOL ;

/* Reduced where the first local function of a script begins. */

SetFunctionInScriptFlag
  : %empty                                { $$ = empty(); parser.function_in_script = true; }
  ;
