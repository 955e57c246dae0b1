"""Packs the automaton that Bison made of grammar.y into the tables of the parse loop.

usage: pack_tables.py AUTOMATON.xml TOKENS.def OUTPUT_FOLDER
"""
import collections
import itertools
import pathlib
import re
import sys
import textwrap
import xml.etree.ElementTree as xml

RESERVED_SYMBOLS = ["YYEOI", "error", "FILE_LINE_COLUMN"]
PARSER_TERMINALS = ["STMTDO", "EXPDO", "ARRDO", "OLDFUN", "INVISIBLECOMMA"]
BISON_NAMES = {"$end": "YYEOI", "$accept": "YYGOAL"}


def symbol_name(bison_name):
    return BISON_NAMES.get(bison_name, bison_name)


def read_symbols(tokens_def, rules):
    """All symbols, in the order of their numbers."""
    tokens = re.findall(r"^QORVEL_TOKEN\(\d+, Q_(?:QTOK_(?=\w+ERR))?(\w+)", tokens_def, re.MULTILINE)
    return RESERVED_SYMBOLS + tokens + PARSER_TERMINALS + list(dict.fromkeys(lhs for lhs, _ in rules))


def read_states(automaton):
    """For each state: where each symbol leads, and by which rule each lookahead reduces."""
    for state in automaton.iter("state"):
        moves = {t.get("symbol"): int(t.get("state")) for t in state.iter("transition") if t.get("symbol") != "$end"}
        reductions = {r.get("symbol"): int(r.get("rule")) for r in state.iter("reduction")
                      if r.get("enabled") == "true" and r.get("rule") != "accept"}
        yield moves, reductions


def pack(rows):
    """Lays the rows into one table, longest first, each at the first displacement where it fits.

    An entry is checked only by the symbol that enters its target, so different rows never share a displacement.
    """
    table, taken, base_of = {}, 0, {}
    for row in sorted(dict.fromkeys(rows), key=len, reverse=True):
        first = row[0][0] if row else 0
        shape = sum(1 << (symbol - first) for symbol, _ in row)
        bases = set(base_of.values())
        index = next(i for i in itertools.count() if not (shape << i) & taken and i - first not in bases)
        taken |= shape << index
        base_of[row] = index - first
        table.update((index - first + symbol, entry) for symbol, entry in row)
    return [base_of[row] for row in rows], [table.get(i, 0) for i in range(max(table) + 1)]


def array(element, name, values):
    body = textwrap.fill(", ".join(map(str, values)), 116, initial_indent="    ", subsequent_indent="    ")
    return f"inline constexpr std::array<{element}, {len(values)}> {name}{{\n{body}}};\n"


def main(automaton_xml, tokens_def, output):
    report = xml.parse(automaton_xml)
    rules = [(symbol_name(rule.findtext("lhs")), len(rule.findall("rhs/symbol")))
             for rule in report.find("grammar/rules")]
    symbols = read_symbols(tokens_def.read_text(), rules)
    states = list(read_states(report.find("automaton")))

    rows, default_reduction, exception_pairs, entered_by = [], [], [], {}
    for number, (moves, reductions) in enumerate(states):
        entered_by.update((target, symbol) for symbol, target in moves.items())
        default_reduction.append(reductions.pop("$default", 0))
        entries = dict(moves)
        lookaheads = collections.defaultdict(list)
        for symbol, rule in reductions.items():
            lookaheads[rule].append(symbol)
        for rule, its_lookaheads in lookaheads.items():
            entries.update(dict.fromkeys(its_lookaheads, -len(exception_pairs) - 1))
            exception_pairs += [number, rule]
        rows.append(tuple(sorted((symbols.index(symbol), entry) for symbol, entry in entries.items())))
    state_base, action_table = pack(rows)

    def enumerators(names):
        return [f"GrammarSymbol::{name}" for name in names]

    notice = "// Made from grammar.y by pack_tables.py. Do not edit.\n"
    (output / "grammar_symbols.def").write_text(
        notice + "".join(f"GRAMMAR_SYMBOL({name})\n" for name in symbols) + "#undef GRAMMAR_SYMBOL\n")
    (output / "grammar_tables.h").write_text("\n".join([
        notice + '#pragma once\n\n#include "parser/grammar_symbols.h"\n\nnamespace q_parser_ns {\n',
        array("GrammarSymbol", "rule_lhs", enumerators(lhs for lhs, _ in rules)),
        array("std::uint8_t", "rule_length", [length for _, length in rules]),
        array("std::int16_t", "state_base", state_base),
        array("std::int16_t", "action_table", action_table),
        array("std::uint16_t", "exception_pairs", exception_pairs),
        array("std::uint16_t", "default_reduction", default_reduction),
        array("GrammarSymbol", "state_symbol", enumerators(entered_by.get(n, "YYEOI") for n in range(len(states)))),
        "}  // namespace q_parser_ns\n"]))


if __name__ == "__main__":
    main(*map(pathlib.Path, sys.argv[1:]))
