#!/usr/bin/python3
"""The install script on a build folder whose programs are stand-ins: each
records its name, its arguments, the data folder it was given and whether
the programs were installed yet, so that the steps' order and what they are
given can be read back."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = sys.argv.pop(1) if len(sys.argv) > 1 else "scripts/installe"

PROGRAMMES = [
    "tools/attente/elvorin-attente",
    "tools/lisezmoi/elvorin-lisez-moi",
    "tools/maj/elvorin-maj",
    "tools/recense/RecenseModules",
    "tools/nettoyeur/NettoyeurServices",
    "tools/rustines/AppliqueurRustines",
    "integration/chercheur/ChercheurApplications",
    "integration/integrateur/elvorin-integrateur",
]
BIBLIOTHEQUE = "integration/trousse/libintegration_trousse.so"
EXECUTEUR = "integration/trousse/Ressources/ ServiteurActions"

SUPPLEANT = """#!/bin/sh
installe=non
[ -e "$ELVORIN_DATA/../../bin/RecenseModules" ] && installe=oui
printf '%s|%s|%s|%s\\n' "$(basename "$0")" "$*" "$ELVORIN_DATA" "$installe" >> "$JOURNAL_ESSAI"
exit "${STATUT_ESSAI:-0}"
"""


class Installe(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="elvorin-installe-")
        self.construction = os.path.join(self.dossier, "construction")
        for p in PROGRAMMES:
            chemin = os.path.join(self.construction, p)
            os.makedirs(os.path.dirname(chemin), exist_ok=True)
            with open(chemin, "w") as f:
                f.write(SUPPLEANT)
            os.chmod(chemin, 0o755)
        paquet = os.path.join(self.construction, "Applications/Vantor.app/Contents")
        os.makedirs(os.path.join(paquet, "MacOS"))
        with open(os.path.join(paquet, "Info.plist"), "w") as f:
            f.write("<plist/>\n")
        with open(os.path.join(paquet, "MacOS/elvorin"), "w") as f:
            f.write("#!/bin/sh\n")
        os.chmod(os.path.join(paquet, "MacOS/elvorin"), 0o755)
        os.makedirs(os.path.dirname(os.path.join(self.construction, EXECUTEUR)))
        with open(os.path.join(self.construction, BIBLIOTHEQUE), "w") as f:
            f.write("bibliotheque\n")
        with open(os.path.join(self.construction, EXECUTEUR), "w") as f:
            f.write(SUPPLEANT)
        os.chmod(os.path.join(self.construction, EXECUTEUR), 0o755)
        os.makedirs(os.path.join(self.construction, "Integration/Donnees/NativeMessaging"))
        with open(os.path.join(self.construction, "Integration/Donnees/NativeMessaging/pair.json"), "w") as f:
            f.write("{}\n")
        os.makedirs(os.path.join(self.construction, "data/LisezMoi"))
        with open(os.path.join(self.construction, "data/LisezMoi/Lisez-moi.html"), "w") as f:
            f.write("<p>7.6.1</p>\n")
        self.journal = os.path.join(self.dossier, "journal")
        self.prefixe = os.path.join(self.dossier, "prefixe")

    def tearDown(self):
        shutil.rmtree(self.dossier)

    def lance(self, *arguments, statut_attente=None, statut_chercheur=None, statut_integrateur=None):
        env = dict(os.environ, ELVORIN_CONSTRUCTION=self.construction, JOURNAL_ESSAI=self.journal)
        # A stand-in given a status of its own ends with it, the others with 0.
        for programme, statut in [(PROGRAMMES[0], statut_attente), (PROGRAMMES[6], statut_chercheur),
                                  (PROGRAMMES[7], statut_integrateur)]:
            if statut is None:
                continue
            with open(os.path.join(self.construction, programme), "w") as f:
                f.write(SUPPLEANT.replace('"${STATUT_ESSAI:-0}"', str(statut)))
        return subprocess.run(["bash", SCRIPT, *arguments], env=env, capture_output=True, text=True)

    def appels(self):
        if not os.path.exists(self.journal):
            return []
        with open(self.journal) as f:
            return [ligne.rstrip("\n").split("|") for ligne in f]

    def test_the_steps_run_in_order_on_the_installed_folders(self):
        # A module list of an earlier installation is kept.
        preferences = os.path.join(self.prefixe, "share/elvorin/Preferences")
        os.makedirs(preferences)
        with open(os.path.join(preferences, "ca.quorel.Elvorin.plist"), "w") as f:
            f.write("ancien\n")
        r = self.lance(self.prefixe)
        self.assertEqual(r.returncode, 0, r.stderr)
        donnees = os.path.join(self.prefixe, "share/elvorin")
        paquets = os.path.join(self.prefixe, "lib/elvorin/Applications")
        self.assertEqual(
            self.appels(),
            [
                ["elvorin-attente", "", donnees, "non"],
                ["RecenseModules", os.path.join(paquets, "Vantor.app"), donnees, "oui"],
                ["NettoyeurServices", "", donnees, "oui"],
                ["elvorin-lisez-moi", "", donnees, "oui"],
                ["ChercheurApplications", "", donnees, "oui"],
            ],
        )
        for p in PROGRAMMES:
            self.assertTrue(os.access(os.path.join(self.prefixe, "bin", os.path.basename(p)), os.X_OK), p)
        self.assertEqual(
            os.path.realpath(os.path.join(self.prefixe, "bin/elvorin")),
            os.path.realpath(os.path.join(paquets, "Vantor.app/Contents/MacOS/elvorin")),
        )
        self.assertTrue(os.path.isfile(os.path.join(donnees, "LisezMoi/Lisez-moi.html")))
        with open(os.path.join(preferences, "ca.quorel.Elvorin.plist")) as f:
            self.assertEqual(f.read(), "ancien\n")
        with open(os.path.join(self.prefixe, "share/applications/elvorin.desktop")) as f:
            entree = f.read().splitlines()
        self.assertEqual(entree[0], "[Desktop Entry]")
        self.assertIn("Type=Application", entree)
        self.assertIn("Name=Elvorin", entree)
        self.assertIn("Exec=" + os.path.join(self.prefixe, "bin/elvorin") + " %F", entree)
        # No host waits for a connector: the integrator is not opened.
        self.assertIn("Aucune application n’attend l’intégration d’Elvorin", r.stdout)
        # The integration library beside its executor, its data in the
        # data folder.
        bibliotheques = os.path.join(self.prefixe, "lib/elvorin")
        with open(os.path.join(bibliotheques, "libintegration_trousse.so")) as f:
            self.assertEqual(f.read(), "bibliotheque\n")
        self.assertTrue(os.access(os.path.join(bibliotheques, "Ressources/ ServiteurActions"), os.X_OK))
        self.assertTrue(os.path.isfile(os.path.join(donnees, "Integration/Donnees/NativeMessaging/pair.json")))

        # Installed again over itself: the same steps, the bundle replaced.
        os.remove(self.journal)
        r = self.lance(self.prefixe)
        self.assertEqual(r.returncode, 0, r.stderr)
        self.assertEqual(
            [a[0] for a in self.appels()],
            ["elvorin-attente", "RecenseModules", "NettoyeurServices", "elvorin-lisez-moi", "ChercheurApplications"],
        )
        self.assertEqual(os.listdir(paquets), ["Vantor.app"])

    def test_a_host_waiting_for_its_connector_opens_the_integrator(self):
        r = self.lance(self.prefixe, statut_chercheur=1)
        self.assertEqual(r.returncode, 0, r.stderr)
        donnees = os.path.join(self.prefixe, "share/elvorin")
        self.assertEqual(
            self.appels()[-2:],
            [["ChercheurApplications", "", donnees, "oui"], ["elvorin-integrateur", "", donnees, "oui"]],
        )
        self.assertNotIn("Aucune application", r.stdout)
        self.assertIn("Elvorin est installé dans " + self.prefixe, r.stdout)

    def test_a_failed_search_or_integrator_is_reported_with_the_files_in_place(self):
        for statuts, attendus in [
            (dict(statut_chercheur=2), ["ChercheurApplications"]),
            (dict(statut_chercheur=139), ["ChercheurApplications"]),
            (dict(statut_chercheur=1, statut_integrateur=1), ["ChercheurApplications", "elvorin-integrateur"]),
        ]:
            if os.path.exists(self.journal):
                os.remove(self.journal)
            r = self.lance(self.prefixe, **statuts)
            self.assertEqual(r.returncode, 1, statuts)
            self.assertEqual([a[0] for a in self.appels()][4:], attendus, statuts)
            self.assertIn("Elvorin est installé dans " + self.prefixe + ", mais", r.stderr)
            self.assertIn("lancez " + os.path.join(self.prefixe, "bin/elvorin-integrateur"), r.stderr)
            self.assertNotIn("Elvorin est installé dans", r.stdout)
            self.assertTrue(os.access(os.path.join(self.prefixe, "bin/elvorin-integrateur"), os.X_OK))

    def test_a_missing_integration_library_changes_nothing(self):
        for manquant in [BIBLIOTHEQUE, EXECUTEUR, "Integration/Donnees"]:
            chemin = os.path.join(self.construction, manquant)
            sauve = chemin + ".sauve"
            os.rename(chemin, sauve)
            r = self.lance(self.prefixe)
            os.rename(sauve, chemin)
            self.assertEqual(r.returncode, 1, manquant)
            self.assertIn(manquant, r.stderr)
            self.assertEqual(self.appels(), [])
            self.assertFalse(os.path.exists(self.prefixe))

    def test_a_failed_wait_installs_nothing(self):
        r = self.lance(self.prefixe, statut_attente=1)
        self.assertNotEqual(r.returncode, 0)
        self.assertEqual([a[0] for a in self.appels()], ["elvorin-attente"])
        self.assertFalse(os.path.exists(os.path.join(self.prefixe, "bin")))
        self.assertFalse(os.path.exists(os.path.join(self.prefixe, "share")))

    def test_a_program_missing_from_the_build_changes_nothing(self):
        os.remove(os.path.join(self.construction, "tools/nettoyeur/NettoyeurServices"))
        r = self.lance(self.prefixe)
        self.assertEqual(r.returncode, 1)
        self.assertIn("NettoyeurServices", r.stderr)
        self.assertEqual(self.appels(), [])
        self.assertFalse(os.path.exists(self.prefixe))

    def test_a_prefix_with_a_blank_is_quoted_in_the_entry(self):
        self.prefixe = os.path.join(self.dossier, "mon préfixe")
        r = self.lance(self.prefixe)
        self.assertEqual(r.returncode, 0, r.stderr)
        with open(os.path.join(self.prefixe, "share/applications/elvorin.desktop")) as f:
            entree = f.read().splitlines()
        self.assertIn('Exec="' + os.path.join(self.prefixe, "bin/elvorin") + '" %F', entree)

    def test_without_a_prefix_the_usage_line(self):
        for arguments in [(), ("-h",), ("a", "b")]:
            r = self.lance(*arguments)
            self.assertEqual(r.returncode, 2, arguments)
            self.assertIn("usage : scripts/installe PREFIXE", r.stderr)
        self.assertEqual(self.appels(), [])


if __name__ == "__main__":
    unittest.main()
