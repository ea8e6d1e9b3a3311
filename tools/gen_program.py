#!/usr/bin/env python3
"""Writes a deterministic dialect program of about SIZE bytes for the compile benchmark.

    python3 tools/gen_program.py SIZE_BYTES OUTPUT [--seed N]

The same size and seed always give the same bytes. The program is made of
procedures and functions with parameters, each with var sections, counting loops
both ways, while and repeat loops, if/else, output statements with nested calls,
readln with and without an index, strings with backslash pairs, numbers of every
form and comments of each kind, followed by a main block and "end.".
"""

import argparse
import random

NAMES = ["total", "count", "n", "x", "y", "steps", "limit", "value", "name", "flag", "i", "j"]
NUMBERS = ["0", "1", "2", "7", "10", "42", "255", "1000", "3.25", "0.5", "007", "0.000125",
           "12345678901234567890", "6.02214076", "99999.999", "1.0", "100000000000000000000000"]
STRINGS = ["'Total: '", '"Hello, "', "'it\\'s'", '"a \\"quote\\" and \\\\ back"', "'tab\\tstop'",
           '"<b>bold</b>"', "' and '", '"naïve café 🌟"', "'line\\n'", "''"]
COMMENTS = ["{ a brace comment }", "{ counts the steps */ with a closer inside }",
            ". a dot comment", "* an asterisk comment", "} a closing brace begins one too",
            "{ " + "long comment words " * 6 + "}"]
COMPARE = ["=", "<>", "<", "<=", ">", ">="]
OPERATORS = ["+", "-", "mul", "div", "mod", "*\n"]


def letters(number):
    text = ""
    while True:
        text = chr(ord("a") + number % 26) + text
        number //= 26
        if number == 0:
            return text


class Writer:
    def __init__(self, rng):
        self.rng = rng
        self.parts = []
        self.size = 0
        self.functions = ["twice"]

    def line(self, text, indent=1):
        piece = "  " * indent + text + "\n"
        self.parts.append(piece)
        self.size += len(piece.encode("utf-8"))

    def pick(self, items):
        return items[self.rng.randrange(len(items))]

    def operand(self, depth=0):
        roll = self.rng.randrange(10)
        if roll < 4:
            return self.pick(NAMES)
        if roll < 7:
            return self.pick(NUMBERS)
        if roll < 8 and depth < 2:
            return f"{self.pick(self.functions)}({self.expression(depth + 1)})"
        if roll < 9:
            return f"scores[{self.pick(['i', 'j', '2'])}]"
        return f"({self.expression(depth + 1)})"

    def expression(self, depth=0):
        parts = [self.operand(depth)]
        for _ in range(self.rng.randrange(3)):
            operator = self.pick(OPERATORS)
            if operator == "*\n":
                # an asterisk multiplies only at the end of a line
                return " ".join(parts) + " *\n" + "  " * 2 + self.operand(depth)
            parts += [operator, self.operand(depth)]
        return " ".join(parts)

    def condition(self):
        text = f"{self.pick(NAMES)} {self.pick(COMPARE)} {self.operand()}"
        roll = self.rng.randrange(4)
        if roll == 0:
            text += f" and {self.pick(NAMES)} {self.pick(COMPARE)} {self.pick(NUMBERS)}"
        elif roll == 1:
            text += f" or not flag"
        return text

    def output_statement(self):
        word = self.pick(["writeln", "write", "html", "htmlln", "text", "textln"])
        arguments = [self.pick(STRINGS) if self.rng.randrange(2) else self.expression()
                     for _ in range(1 + self.rng.randrange(3))]
        return f"{word}({', '.join(arguments)});"

    def simple_statement(self):
        roll = self.rng.randrange(12)
        if roll < 4:
            return [f"{self.pick(NAMES)} := {self.expression()};"]
        if roll < 7:
            return [self.output_statement()]
        if roll == 7:
            return [f"readln({self.pick(NAMES)});"]
        if roll == 8:
            return [f"readln(scores[{self.pick(['i', 'j', '3'])}]);"]
        if roll == 9:
            return [self.pick(COMMENTS)]
        if roll == 10:
            return [f"name := {self.pick(STRINGS)};"]
        return ["clear();" if self.rng.randrange(2) else "writeln;"]

    def statement(self):
        roll = self.rng.randrange(10)
        if roll < 5:
            return self.simple_statement()
        if roll == 5:
            bound = self.pick(["10", "limit", "n - 1", "3"])
            return [f"for i := 1 to {bound} do", f"  total := total + i;"]
        if roll == 6:
            return [f"for j := {self.pick(['10', 'n'])} downto 1 do", "begin",
                    *("  " + s for s in self.simple_statement()), f"  steps := steps + j;", "end;"]
        if roll == 7:
            return [f"while {self.condition()} do", "begin",
                    *("  " + s for s in self.simple_statement()), "  n := n div 2;", "end;"]
        if roll == 8:
            return ["repeat", *("  " + s for s in self.simple_statement()),
                    f"until {self.condition()};"]
        return [f"if {self.condition()} then", f"  y := {self.expression()}", "else",
                *("  " + s for s in self.simple_statement())]

    def routine(self, number):
        suffix = letters(number)  # a digit would end the identifier
        if self.rng.randrange(2):
            name = f"sum{suffix}"
            self.line(f"function {name}(a: integer; b: string): integer;", 0)
        else:
            name = f"show{suffix}"
            self.line(f"procedure {name}(var a: integer; b: boolean);", 0)
        self.line("var k: integer;", 0)
        self.line("var label: string;", 0)
        self.line("begin", 0)
        for _ in range(4 + self.rng.randrange(6)):
            for text in self.statement():
                self.line(text)
        if name.startswith("sum"):
            self.line(f"{name} := a + k;")
            self.functions.append(name)
        self.line("end;", 0)
        self.line("", 0)


def generate(size, seed):
    writer = Writer(random.Random(seed))
    writer.line("program Bench(input, output);", 0)
    writer.line("{ generated for the compile benchmark }", 0)
    for declaration in ["total: integer", "count: integer", "n: integer", "x: real",
                        "y: integer", "steps: integer", "value: real", "name: string",
                        "flag: boolean", "i: integer", "j: integer"]:
        writer.line(f"var {declaration};", 0)
    writer.line("var scores: array[1..10] of integer;", 0)
    writer.line("const limit = 10;", 0)
    writer.line("const greeting: string = 'hi';", 0)
    writer.line("", 0)
    writer.line("function twice(x: integer): integer;", 0)
    writer.line("begin", 0)
    writer.line("twice := x + x;")
    writer.line("end;", 0)
    writer.line("", 0)
    number = 0
    tail = 200  # room for the main block
    while writer.size < size - tail:
        writer.routine(number)
        number += 1
    writer.line("begin", 0)
    writer.line("total := 0;")
    writer.line(f"writeln('routines: ', {number}, ' total ', twice(total));")
    writer.line("end.", 0)
    return "".join(writer.parts)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("size", type=int, help="about this many bytes")
    parser.add_argument("output", help="file to write")
    parser.add_argument("--seed", type=int, default=9)
    arguments = parser.parse_args()
    with open(arguments.output, "w", encoding="utf-8", newline="\n") as file:
        file.write(generate(arguments.size, arguments.seed))


if __name__ == "__main__":
    main()
