# Quiremill's staying converter: loads the installed e-book converter once and converts book after
# book with it, so that each book does not pay for starting the interpreter and the converter's
# modules again. Run by the launcher with the converter's own interpreter, the converter's path as
# its only argument.
#
# Requests come on standard input, one JSON object a line:
#   {"input": ..., "output": ..., "options": [...], "log": ..., "scratch": ..., "width": N}
# Answers go to standard output, one line each:
#   "ready"               the converter is loaded and waits for a book
#   "cannot <why>"        this converter cannot be driven; the program runs it once a book instead
#   "done <status>"       the book is done; status as the converter's own command would end
# Everything the converter says about a book goes into that book's log, as when it runs alone.

import ast
import json
import os
import shutil
import sys
import tempfile
import traceback


def answer(channel, line):
    channel.write(line + "\n")
    channel.flush()


def load_entry(converter):
    """The converter's command-line entry, loaded the way its own script loads it: the script runs
    up to its last statement, which would call the entry and exit."""
    with open(converter, "rb") as script:
        source = script.read()
    tree = ast.parse(source, converter)
    if not tree.body:
        raise ValueError("the converter's script is empty")
    last = tree.body[-1]
    called = getattr(last, "value", None)
    if not (isinstance(last, ast.Expr) and isinstance(called, ast.Call)):
        raise ValueError("the converter's script does not end by calling its entry")
    tree.body = tree.body[:-1]
    names = {"__name__": "__quiremill_converter__", "__file__": converter}
    exec(compile(tree, converter, "exec"), names)
    entry = names.get("main")
    if not callable(entry):
        raise ValueError("the converter's script has no entry named main")
    return entry


def set_render_width(width):
    """How many HTML files the converter prints to PDF at once: it takes the number of cores it
    counts, which it keeps in one place, read each time."""
    try:
        import calibre

        calibre._ncpus = max(1, int(width))
    except Exception:
        pass


def forget_scratch_base():
    """The converter keeps the folder it makes its temporary files in once it has made it: the
    next book makes its own anew."""
    try:
        import calibre.ptempfile as ptempfile

        ptempfile._base_dir = None
    except Exception:
        pass


def use_scratch_folder(folder):
    """The book's own scratch folder for every temporary file of its conversion."""
    os.environ["TMPDIR"] = folder
    tempfile.tempdir = folder
    forget_scratch_base()


def clean_scratch_folder(folder):
    forget_scratch_base()
    if folder and os.path.isdir(folder):
        for name in os.listdir(folder):
            path = os.path.join(folder, name)
            if os.path.isdir(path) and not os.path.islink(path):
                shutil.rmtree(path, ignore_errors=True)
            else:
                try:
                    os.unlink(path)
                except OSError:
                    pass


def convert(entry, request):
    """Runs the converter's entry on one book with its output in the book's log; its status."""
    sys.stdout.flush()
    sys.stderr.flush()
    log = os.open(request["log"], os.O_WRONLY | os.O_CREAT | os.O_APPEND | os.O_CLOEXEC, 0o600)
    os.dup2(log, 1)
    os.dup2(log, 2)
    os.close(log)
    scratch = request.get("scratch") or ""
    if scratch:
        use_scratch_folder(scratch)
    set_render_width(request.get("width", 0) or os.cpu_count() or 1)
    status = 0
    try:
        arguments = ["ebook-convert", request["input"], request["output"]]
        arguments += list(request.get("options", []))
        result = entry(arguments)
        status = result if isinstance(result, int) else (0 if result is None else 1)
    except SystemExit as leaving:
        code = leaving.code
        if code is None:
            status = 0
        elif isinstance(code, int):
            status = code
        else:
            print(code, file=sys.stderr)
            status = 1
    except BaseException:
        traceback.print_exc()
        status = 1
    finally:
        try:
            sys.stdout.flush()
            sys.stderr.flush()
        except Exception:
            pass
        quiet = os.open(os.devnull, os.O_WRONLY | os.O_CLOEXEC)
        os.dup2(quiet, 1)
        os.dup2(quiet, 2)
        os.close(quiet)
        clean_scratch_folder(scratch)
    return status


def main():
    # Requests and answers keep channels of their own; the converter and the helpers it starts
    # read nothing and write into the book's log.
    requests = os.fdopen(os.dup(0), "r", encoding="utf-8")
    answers = os.fdopen(os.dup(1), "w", encoding="utf-8")
    quiet = os.open(os.devnull, os.O_RDWR | os.O_CLOEXEC)
    for fd in (0, 1, 2):
        os.dup2(quiet, fd)
    os.close(quiet)
    if len(sys.argv) != 2:
        answer(answers, "cannot no converter named")
        return 0
    try:
        entry = load_entry(sys.argv[1])
    except BaseException as error:
        answer(answers, "cannot " + " ".join(str(error).split()))
        return 0
    answer(answers, "ready")
    for line in requests:
        if not line.strip():
            continue
        request = json.loads(line)
        answer(answers, "done %d" % convert(entry, request))
    return 0


if __name__ == "__main__":
    sys.exit(main())
