"""The command line, output and exit status of qparse.

usage: qparse_test.py QPARSE
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import unittest

QPARSE = sys.argv.pop(1)
EXAMPLES = pathlib.Path(__file__).parents[2] / "examples"


class Qparse(unittest.TestCase):
    def setUp(self):
        scratch = tempfile.TemporaryDirectory()
        self.addCleanup(scratch.cleanup)
        self.folder = pathlib.Path(scratch.name).resolve()

    def qparse(self, arguments, **sources):
        """The exit status, standard output and standard error."""
        for name, text in sources.items():
            (self.folder / f"{name}.q").write_text(text, encoding="utf-8")
        run = subprocess.run([QPARSE, *arguments.split()], cwd=self.folder, capture_output=True, encoding="utf-8")
        return run.returncode, run.stdout, run.stderr

    def test_prints_a_tree_from_source_and_from_pcode(self):
        tree = """(FileGoal
  (Stmts
    (ExprStmt
      (Assign ID:"x" EQ (Transpose (Matrix LSB (ArrayBody (Row NUMBER:"1" (UnaryMinus SUB NUMBER:"2"))) RSB) SQ))
      SEMI)))
"""
        self.assertEqual(self.qparse("a.q", a="x = [1 -2]';"), (0, tree, ""))
        self.assertEqual(self.qparse("--pcode a.p a.q"), (0, "", ""))
        self.assertEqual(self.qparse("a.p"), (0, tree, ""))

    def test_goal_options_and_positions(self):
        flags = "--utf16 --goal expr --positions --option NameValuePairs --option LoweringInNewFE"
        row = r"""(Row (UnaryQuest QUEST@1 ID:"é"@2) STRING:"'\\\u0001'"@4)"""
        self.assertEqual(self.qparse(f"{flags} a.q", a="{?é '\\\x01'}"),
                         (0, f"(ExprGoal (CellArray LCB@0 (ArrayBody {row}) RCB@8) EOI@9)\n", ""))

    def test_goes_on_after_a_diagnostic(self):
        status, output, errors = self.qparse("--class-calls a.q b.q", a="classdef C, end", b="")
        self.assertEqual((status, output), (1, '["openClass"]\n["closeClass", false]\n(FileGoal (Stmts))\n'))
        self.assertRegex(errors, rf"\A{re.escape(str(self.folder))}/a.q:1:10: error: .+ \[QORVEL:q_class_filename]\n\Z")

    def test_completeness(self):
        for flags in ["--complete", "--complete --utf16"]:
            self.assertEqual(self.qparse(f"{flags} a.q b.q c.q d.q", a="x", b="if x", c=")", d="x(1)@B"),
                             (0, "complete\nincomplete\nerror\nerror\n", ""))

    def test_wrong_usage_and_unreadable_files(self):
        for arguments in ["", "--goal 1 a.q", "--option Other a.q", "--pcode a.p a.q a.q",
                          "none.q a.q", ".", "--pcode a.p none.q"]:
            self.assertEqual(self.qparse(arguments, a="")[0], 2, arguments)

    def test_the_examples_parse(self):
        examples = list(EXAMPLES.rglob("*.q"))
        self.assertTrue(examples)
        subprocess.run([QPARSE, "--quiet", *examples], check=True)


unittest.main()
