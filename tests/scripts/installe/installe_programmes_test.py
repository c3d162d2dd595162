#!/usr/bin/python3
"""The install script with the build's real integration programs: the search
tool, the integrator, their library and its privileged executor are copied
from the build folder into a build folder of the test's (the other programs
stand-ins), installed into a temporary prefix, and that build folder removed
before the installed programs run, so that they can only reach what the
prefix holds. Their load paths are read with readelf and ldd, the installed
search tool runs without a display on a home of the test's, and the installed
integrator starts far enough to say that no display is open."""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 2 else "scripts/installe"
CONSTRUCTION = sys.argv.pop(1) if len(sys.argv) > 1 else "build/release"

SUPPLEANTS = [
    "tools/attente/elvorin-attente",
    "tools/lisezmoi/elvorin-lisez-moi",
    "tools/maj/elvorin-maj",
    "tools/recense/RecenseModules",
    "tools/nettoyeur/NettoyeurServices",
    "tools/rustines/AppliqueurRustines",
]
REELS = [
    "integration/chercheur/ChercheurApplications",
    "integration/integrateur/elvorin-integrateur",
    "integration/trousse/libintegration_trousse.so",
    "integration/trousse/Ressources/ ServiteurActions",
]


class ProgrammesInstalles(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="elvorin-installe-reel-")
        self.construction = os.path.join(self.dossier, "construction")
        for p in SUPPLEANTS:
            chemin = os.path.join(self.construction, p)
            os.makedirs(os.path.dirname(chemin), exist_ok=True)
            with open(chemin, "w") as f:
                f.write("#!/bin/sh\nexit 0\n")
            os.chmod(chemin, 0o755)
        for p in REELS:
            source = os.path.join(CONSTRUCTION, p)
            self.assertTrue(os.path.isfile(source), "absent de la construction : " + source)
            os.makedirs(os.path.dirname(os.path.join(self.construction, p)), exist_ok=True)
            shutil.copy2(source, os.path.join(self.construction, p))
        shutil.copytree(os.path.join(CONSTRUCTION, "Integration"), os.path.join(self.construction, "Integration"))
        paquet = os.path.join(self.construction, "Applications/Vantor.app/Contents")
        os.makedirs(os.path.join(paquet, "MacOS"))
        with open(os.path.join(paquet, "MacOS/elvorin"), "w") as f:
            f.write("#!/bin/sh\n")
        os.chmod(os.path.join(paquet, "MacOS/elvorin"), 0o755)
        os.makedirs(os.path.join(self.construction, "data"))
        self.prefixe = os.path.join(self.dossier, "prefixe")
        self.maison = os.path.join(self.dossier, "maison")
        os.makedirs(self.maison)
        # No display, no library path, a home and folders of the test's.
        self.env = {
            k: v
            for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "LD_LIBRARY_PATH", "XDG_DATA_HOME", "XDG_DATA_DIRS")
        }
        self.env.update(
            HOME=self.maison,
            XDG_CONFIG_HOME=os.path.join(self.maison, ".config"),
            XDG_STATE_HOME=os.path.join(self.maison, ".local/state"),
            TMPDIR=self.dossier,
        )

    def tearDown(self):
        shutil.rmtree(self.dossier)

    def test_installed_programs_load_only_the_prefix(self):
        r = subprocess.run(
            ["bash", SCRIPT, self.prefixe],
            env=dict(self.env, ELVORIN_CONSTRUCTION=self.construction),
            capture_output=True,
            text=True,
        )
        # The search ran for real from the prefix: its lines are there, and
        # it answers 1 exactly when it listed a host; on 1 the integrator
        # started and, without a display, said so (not the loader).
        self.assertIn("Demarrage de la recherche\n", r.stdout, r.stderr)
        self.assertIn("applications ont ete trouvees.\n", r.stdout, r.stderr)
        if "Application a integrer: " in r.stdout:
            self.assertEqual(r.returncode, 1, r.stderr)
            self.assertIn("elvorin-integrateur : aucun affichage", r.stderr)
            self.assertIn("l’intégrateur n’a pas pu s’ouvrir", r.stderr)
        else:
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertIn("Aucune application n’attend l’intégration d’Elvorin", r.stdout)
        self.assertNotIn("error while loading shared libraries", r.stderr)
        shutil.rmtree(self.construction)

        bibliotheques = os.path.join(self.prefixe, "lib/elvorin")
        installes = [
            os.path.join(self.prefixe, "bin/ChercheurApplications"),
            os.path.join(self.prefixe, "bin/elvorin-integrateur"),
            os.path.join(bibliotheques, "Ressources/ ServiteurActions"),
        ]
        for programme in installes:
            dynamique = subprocess.run(["readelf", "-d", programme], capture_output=True, text=True, check=True)
            chemins = re.findall(r"\((?:RUNPATH|RPATH)\)\s+Library r(?:un)?path: \[(.*)\]", dynamique.stdout)
            self.assertEqual(len(chemins), 1, programme)
            for chemin in chemins[0].split(":"):
                self.assertTrue(chemin.startswith("$ORIGIN"), (programme, chemin))
            liens = subprocess.run(["ldd", programme], env=self.env, capture_output=True, text=True, check=True)
            self.assertNotIn("not found", liens.stdout, programme)
            trouvee = re.search(r"libintegration_trousse\.so => (\S+)", liens.stdout)
            self.assertIsNotNone(trouvee, programme)
            self.assertEqual(
                os.path.realpath(trouvee.group(1)),
                os.path.realpath(os.path.join(bibliotheques, "libintegration_trousse.so")),
            )
        # The installed library's own load path reaches no build folder.
        dynamique = subprocess.run(
            ["readelf", "-d", os.path.join(bibliotheques, "libintegration_trousse.so")],
            capture_output=True,
            text=True,
            check=True,
        )
        self.assertNotIn(os.path.realpath(CONSTRUCTION), dynamique.stdout)

        # The installed search tool again, on its own, with the installed
        # data folder: its status agrees with its lines, and its log is the
        # test home's.
        env = dict(self.env, ELVORIN_DATA=os.path.join(self.prefixe, "share/elvorin"))
        r = subprocess.run([installes[0]], env=env, capture_output=True, text=True)
        self.assertIn(r.returncode, (0, 1), r.stderr)
        self.assertEqual(r.returncode, 1 if "Application a integrer: " in r.stdout else 0, r.stdout)
        self.assertTrue(r.stdout.startswith("Demarrage de la recherche\n"), r.stdout)
        if os.path.exists("/usr/share/applications/firefox-esr.desktop"):
            self.assertIn("Application a integrer: Firefox ESR ", r.stdout)
        with open(os.path.join(self.maison, ".local/state/elvorin/integrateurapp.log")) as f:
            self.assertIn("Fin de la recherche: ", f.read())
        # The installed integrator: without a display it ends with 1 and its
        # own message, which it could only print once its library loaded.
        r = subprocess.run([installes[1]], env=env, capture_output=True, text=True)
        self.assertEqual(r.returncode, 1)
        self.assertEqual(r.stderr, "elvorin-integrateur : aucun affichage (ni DISPLAY ni WAYLAND_DISPLAY)\n")


if __name__ == "__main__":
    unittest.main()
