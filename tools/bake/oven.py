"""What every kind of source shares: errors, the cache, running programs, and tables."""
import hashlib
import os
import subprocess
import sys
import tempfile
import threading
from concurrent.futures import ThreadPoolExecutor
from dataclasses import dataclass
from pathlib import Path
from typing import Callable

CACHE = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache") / "larkspell" / "bake"
# The cores that this process may run on, which taskset or a container may make fewer than the machine's.
CORES = len(os.sched_getaffinity(0)) if hasattr(os, "sched_getaffinity") else os.cpu_count() or 1
_free_cores = threading.Semaphore(CORES)


class BakeError(Exception):
    """A bad source. `where` is the file with a line or an id."""

    def __init__(self, where, reason):
        super().__init__(f"{where}: {reason}")


@dataclass
class Job:
    """`bake` gives {asset name: file in the cache}."""

    where: str
    bake: Callable[[], dict]


def names_in(text):
    """One asset may have several names: "Lovely.mp3 = lovely.mp3"."""
    return text.split(" = ")


def asset(where, names, bake):
    """The job for one file under all its names; `bake` gives its place in the cache."""
    return Job(where, lambda: dict.fromkeys(names_in(names), bake()))


def use_cache(fallback):
    """Keeps the cache in the user's cache folder or, where that cannot be written, as in a package build, in
    `fallback`."""
    global CACHE
    if reason := _why_unwritable(CACHE):
        if _why_unwritable(fallback):
            raise BakeError(CACHE, f"cannot be written ({reason}), and neither can {fallback}")
        print(f"bake: {CACHE} cannot be written ({reason}), so the cache is in {fallback}", file=sys.stderr, flush=True)
        CACHE = fallback


def _why_unwritable(folder):
    try:
        folder.mkdir(parents=True, exist_ok=True)
        tempfile.TemporaryDirectory(dir=folder).cleanup()
    except OSError as error:
        return error.strerror
    return None


def cached(inputs, suffix, make):
    """The file that `make(path)` writes, made only if these inputs have not been seen before."""
    digest = hashlib.sha256(repr(inputs).encode()).hexdigest()[:32]
    result = CACHE / digest[:2] / (digest + suffix)
    if not result.exists():
        result.parent.mkdir(parents=True, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=CACHE) as scratch:
            draft = Path(scratch) / result.name
            make(draft)
            draft.replace(result)
    return result


def stored(data, suffix):
    return cached(data, suffix, lambda path: path.write_bytes(data))


def run(where, *command, input=None):
    """Runs a program on one core and gives what it printed."""
    command = [str(word) for word in command]
    with _free_cores:
        try:
            done = subprocess.run(command, input=input, capture_output=True,
                                  env={**os.environ, "RAYON_NUM_THREADS": "1"})
        except FileNotFoundError:
            raise BakeError(where, f"{command[0]} is not installed; ./play installs it") from None
    if done.returncode:
        raise BakeError(where, f"{command[0]}: {done.stderr.decode(errors='replace').strip()}")
    return done.stdout


def side_by_side(work, items):
    with ThreadPoolExecutor(CORES) as pool:
        return list(pool.map(work, items))


def rows(source, least, most=None):
    """The (file:line, cells) of a table whose cells are parted by "|". Lines that begin with "#" are comments."""
    for number, line in enumerate(source.read_text().splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        where, cells = f"{source}:{number}", [cell.strip() for cell in line.split("|")]
        if not least <= len(cells) <= (most or least):
            raise BakeError(where, f"{len(cells)} cells in a table of {most or least} columns")
        yield where, cells
