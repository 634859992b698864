"""Bakes the text sources under assets/ into the files that the game loads. See docs/assets.md."""
import argparse
import json
import os
import shutil
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import listen
import look
import rigs
import sheets
import sounds
import tables
from oven import CORES, BakeError, use_cache
from svg import Drawings

PROJECT = Path(__file__).resolve().parents[2]

# The first ending that fits decides.
KINDS = {".rig.svg": rigs.jobs, ".svg": sheets.jobs, ".plist": tables.particles, ".fonts": tables.fonts,
         ".voices": sounds.voices, ".effects": sounds.effects, ".abc": sounds.tunes}
SOUNDS = {".voices", ".effects", ".abc"}


def jobs_of(source, drawings):
    read = next((read for ending, read in KINDS.items() if source.name.endswith(ending)), None)
    return list(read(source, drawings)) if read else []


def bake(jobs):
    """{asset name: file in the cache}"""
    files, makers = {}, {}
    pool = ThreadPoolExecutor(CORES)
    try:
        for done, (job, baked) in enumerate(zip(jobs, pool.map(lambda job: job.bake(), jobs)), 1):
            for name in baked.keys() & makers.keys():
                raise BakeError(job.where, f'"{name}" is also made by {makers[name]}')
            files.update(baked)
            makers.update(dict.fromkeys(baked, job.where))
            show_progress(done, len(jobs))
    finally:
        pool.shutdown(cancel_futures=True)
    return files


def show_progress(done, total):
    if sys.stdout.isatty():
        print(f"\rbaking {done}/{total}", end="\n" if done == total else "", flush=True)
    elif done % 500 == 0 or done == total:
        print(f"baking {done}/{total}", flush=True)


def deliver(files, folder):
    """Makes the folder hold just these files, copying only what changed."""
    ledger = folder.with_name(folder.name + ".json")
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    ledger.unlink(missing_ok=True)
    for name in before.keys() - files.keys():
        (folder / name).unlink(missing_ok=True)
    for name, file in files.items():
        if before.get(name) != file.name or not (folder / name).exists():
            (folder / name).parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(file, folder / name)
    # The game checks at start that every file of the index is there; the desktop's icons are installed apart.
    index, names = folder / "index.json", json.dumps(sorted(name for name in files if not name.startswith("hicolor/")))
    if not index.exists() or index.read_text() != names:
        index.write_text(names)
    ledger.write_text(json.dumps({name: file.name for name, file in files.items()}))


def main():
    parser = argparse.ArgumentParser(prog="tools/bake", description=__doc__)
    parser.add_argument("--assets", type=Path, default=PROJECT / "assets", help="the sources")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "assets", help="where the baked files go")
    parser.add_argument("--look", nargs=2, type=Path, metavar=("SHEET", "PNG"), help="only draw one sheet whole")
    parser.add_argument("--zoom", type=float, default=1, help="the scale for --look")
    parser.add_argument("--contact", nargs=2, type=Path, metavar=("SHEET", "PNG"), help="only show one sheet's pictures")
    parser.add_argument("--listen", nargs="+", type=Path, metavar="SOURCE",
                        help="only measure these sources' sounds, or those of every source in a folder")
    parser.add_argument("--spectra", type=Path, metavar="PNG", help="with --listen, also draw their spectrograms")
    parser.add_argument("--no-words", action="store_true", help="with --listen, leave out the speech recogniser")
    options = parser.parse_args()
    use_cache(options.out.parent / "bake-cache")

    assets = Path(os.path.relpath(options.assets))
    drawings = Drawings(assets)
    if options.look or options.contact:
        sheet, png = options.look or options.contact
        sheet = Path(os.path.relpath(sheet))
        shutil.copyfile(look.whole(sheet, drawings, options.zoom) if options.look
                        else look.contact(sheet, bake(jobs_of(sheet, drawings))), png)
        return
    if options.listen:
        sources = [source for given in options.listen
                   for source in (sorted(given.rglob("*.*")) if given.is_dir() else [given])]
        files = bake([job for source in sources for job in jobs_of(source, drawings) if source.suffix in SOUNDS])
        if options.spectra:
            shutil.copyfile(listen.spectra(files), options.spectra)
        sys.exit(listen.report(files, sources, words=not options.no_words))
    jobs = [job for source in sorted(assets.rglob("*.*")) for job in jobs_of(source, drawings)]
    deliver(bake([*jobs, tables.texts(sorted(assets.rglob("*.texts")))]), options.out)


try:
    main()
except BakeError as error:
    sys.exit(f"bake: {error}")
