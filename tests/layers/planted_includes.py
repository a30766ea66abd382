#!/usr/bin/env python3
"""Plants one include of each kind that crosses a layer in a throwaway source
tree, lets the compiler resolve it with the flags the build gives a frame,
and expects scripts/check-layers to fail on that file (and only that one);
a file that keeps to its layer passes.

Usage: planted_includes.py SOURCE_ROOT COMPILE_COMMANDS_JSON
"""
import json
import os
import shlex
import subprocess
import sys
import tempfile

# (file in the throwaway tree, its include, the file check-layers must name as
# read past the layer, or None where the file keeps to its layer)
CASES = [
    ("quantum_phenomena/PlantedChart.cpp", '"common/ChartPrivate.h"', "common/ChartPrivate.h"),
    ("quantum_phenomena/PlantedScene.cpp", '"common/Scene3DPrivate.h"', "common/Scene3DPrivate.h"),
    ("schrodinger/PlantedEntity.cpp", "<QEntity>", "/Qt3DCore/QEntity"),
    ("schrodinger/PlantedCamera.cpp", "<QCamera>", "/Qt3DRender/QCamera"),
    ("statistics/PlantedBox.cpp", "<qmessagebox.h>", "/QtWidgets/qmessagebox.h"),
    ("statistics/PlantedInputDialog.cpp", "<QInputDialog>", "/QtWidgets/QInputDialog"),
    ("schrodinger/PlantedFileDialog.cpp", "<qfiledialog.h>", "/QtWidgets/qfiledialog.h"),
    ("quantum_phenomena/PlantedProgressDialog.cpp", "<QtWidgets/QProgressDialog>", "/QtWidgets/QProgressDialog"),
    ("nuclear/PlantedColorDialog.cpp", "<QColorDialog>", "/QtWidgets/QColorDialog"),
    ("statistics/PlantedFontDialog.cpp", "<qfontdialog.h>", "/QtWidgets/qfontdialog.h"),
    ("shell/PlantedErrorMessage.cpp", "<QErrorMessage>", "/QtWidgets/QErrorMessage"),
    ("schrodinger/PlantedWizard.cpp", "<QWizard>", "/QtWidgets/QWizard"),
    ("shell/PlantedDialog.cpp", "<QDialog>", "/QtWidgets/QDialog"),
    ("quantum_phenomena/PlantedPrintDialog.cpp", "<QPrintDialog>", "/QtPrintSupport/QPrintDialog"),
    ("statistics/PlantedQuery.cpp", "<qsqlquery.h>", "/QtSql/qsqlquery.h"),
    ("shell/PlantedUmbrella.cpp", "<QtWidgets>", "/QtWidgets/qmessagebox.h"),
    ("common/PlantedShell.cpp", '"../shell/Unit1.h"', "shell/Unit1.h"),
    ("statistics/PlantedModel.cpp", '"common/Widgets.h"', "/qt6/"),
    ("quantum_phenomena/PlantedClean.cpp", '"common/Chart.h"', None),
    ("statistics/PlantedButtonBox.cpp", "<QDialogButtonBox>", None),
    ("nuclear/PlantedDataSet.cpp", '"common/DataSet.h"', None),
]
FRAME = "quantum_phenomena/uQMPhotoElectricEffect.cpp"


def frame_flags(root, compile_commands):
    """The compiler and flags of a frame, minus its output and input."""
    with open(compile_commands, encoding="utf-8") as f:
        entry = next(e for e in json.load(f) if e["file"].endswith(FRAME))
    words = shlex.split(entry["command"])
    flags, skip = [], False
    for w in words:
        if skip:
            skip = False
        elif w in ("-o", "-c"):
            skip = True
        else:
            flags.append(w)
    return flags


def mirror(root, tree):
    """`tree` gets the folders of `root` as folders of links to its files."""
    os.symlink(os.path.join(root, "CMakeLists.txt"), os.path.join(tree, "CMakeLists.txt"))
    for folder in ("common", "shell", "quantum_phenomena", "schrodinger", "nuclear", "statistics"):
        os.mkdir(os.path.join(tree, folder))
        for name in os.listdir(os.path.join(root, folder)):
            if name.endswith((".h", ".cpp")):
                os.symlink(os.path.join(root, folder, name), os.path.join(tree, folder, name))


def listing_entry(flags, root, tree, rel):
    """The compiler's record of what `rel` read, in `ninja -t deps` form."""
    source = os.path.join(tree, rel)
    command = ["-I" + tree if f == "-I" + root else f for f in flags]
    deps = source + ".d"
    subprocess.run(command + ["-M", "-MF", deps, "-MT", "planted.o", source], check=True)
    with open(deps, encoding="utf-8") as f:
        paths = f.read().replace("\\\n", " ").split(":", 1)[1].split()
    return "planted_%s.o: #deps %d, deps mtime 1 (VALID)\n" % (rel, len(paths)) + "".join(
        "    %s\n" % p for p in paths)


def check_layers(root, tree, listing):
    path = os.path.join(tree, "deps.txt")
    with open(path, "w", encoding="utf-8") as f:
        f.write(listing)
    script = os.path.join(root, "scripts", "check-layers")
    return subprocess.run([sys.executable, script, "--deps", path, "--root", tree, "--build-dir",
                           os.path.join(tree, "build")],
                          capture_output=True, text=True)


def main(root, compile_commands):
    root = os.path.abspath(root)
    flags = frame_flags(root, compile_commands)
    failures = []
    with tempfile.TemporaryDirectory() as tree:
        mirror(root, tree)
        for rel, include, refused in CASES:
            with open(os.path.join(tree, rel), "w", encoding="utf-8") as f:
                f.write("#include %s\n" % include)
            result = check_layers(root, tree, listing_entry(flags, root, tree, rel))
            named = any(line.strip().startswith(rel + ": reads ") and refused in line
                        for line in result.stderr.splitlines()) if refused else False
            if refused and (result.returncode == 0 or not named):
                failures.append("%s with #include %s was not refused for reading %s:\n%s" %
                                (rel, include, refused, result.stderr))
            if not refused and result.returncode != 0:
                failures.append("%s with #include %s failed the check:\n%s" % (rel, include, result.stderr))
    for f in failures:
        print(f, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
