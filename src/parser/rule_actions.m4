# A Bison skeleton that writes nothing but the actions of the rules, as the cases of a switch.
m4_include(b4_skeletonsdir/[c.m4])
m4_define([b4_lhs_value], [rhs@{0@}])
m4_define([b4_rhs_value], [rhs@{m4_eval($2 - 1)@}])
b4_output_begin([b4_parser_file_name])
b4_user_actions
b4_output_end
