"""The registered application for the extension's tests with the real
programs: an applications folder of its own holding a bundle of version 7.6
with the built program, its data, its test journal, and the environment the
browser passes on to the programs it starts; the corrector's buttons pressed
through the accessibility bus.
"""

import os
import shutil
import signal
import subprocess
import tempfile
import time

import pilotes

CORRECTEUR = "Elvorin - Correcteur"


class Installation:
    """The application registered in an applications folder of its own,
    its data with the bundle's version, its test journal, and the
    environment the browser passes on to the programs it starts."""

    def __init__(self, elvorin, donnees_compilees):
        self.dossier = tempfile.mkdtemp(prefix="elvorin-application.")
        contenu = os.path.join(self.dossier, "Applications", "Vantor.app", "Contents")
        os.makedirs(os.path.join(contenu, "MacOS"))
        with open(os.path.join(contenu, "Info.plist"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?><plist version="1.0"><dict>'
                    "<key>CFBundleIdentifier</key><string>org.elvorin.Vantor</string>"
                    "<key>CFBundleExecutable</key><string>elvorin</string>"
                    "<key>CFBundleSignature</key><string>TeQX</string>"
                    "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>")
        programme = os.path.join(contenu, "MacOS", "elvorin")
        try:
            os.link(elvorin, programme)
        except OSError:
            shutil.copy2(elvorin, programme)
        donnees = os.path.join(self.dossier, "donnees")
        os.makedirs(donnees)
        for nom in os.listdir(donnees_compilees):
            if nom != "Info.plist":
                os.symlink(os.path.join(donnees_compilees, nom), os.path.join(donnees, nom))
        with open(os.path.join(donnees, "Info.plist"), "w", encoding="utf-8") as f:
            f.write('<?xml version="1.0"?><plist version="1.0"><dict>'
                    "<key>CFBundleVersion</key><string>7.6.0</string></dict></plist>")
        services = os.path.join(self.dossier, "services")
        os.makedirs(services, 0o700)
        maison = os.path.join(self.dossier, "maison")
        os.makedirs(maison)
        self.journal = os.path.join(self.dossier, "journal")
        self.anciennes = {}
        for cle, valeur in [("ELVORIN_APPLICATIONS", os.path.join(self.dossier, "Applications")),
                            ("ELVORIN_DATA", donnees), ("ELVORIN_ESSAI_JOURNAL", self.journal),
                            ("XDG_RUNTIME_DIR", services), ("XDG_CONFIG_HOME", maison),
                            ("XDG_DATA_HOME", maison)]:
            self.anciennes[cle] = os.environ.get(cle)
            os.environ[cle] = valeur

    def lis_journal(self):
        try:
            with open(self.journal, encoding="utf-8", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def detections(self):
        """The last detections the journal gives, as "start-end/kind"."""
        j = self.lis_journal()
        p = j.rfind("detections=")
        if p < 0:
            return []
        return j[p + len("detections="):].split("\n", 1)[0].split()

    def processus(self):
        """The running processes whose program lies in the folder."""
        pids = []
        for nom in os.listdir("/proc"):
            if nom.isdigit():
                try:
                    if os.readlink("/proc/%s/exe" % nom).startswith(self.dossier + "/"):
                        pids.append(int(nom))
                except OSError:
                    pass
        return pids

    def ferme(self):
        for pid in self.processus():
            os.kill(pid, signal.SIGTERM)
        fin = time.time() + 20
        while self.processus() and time.time() < fin:
            time.sleep(0.1)
        for pid in self.processus():
            os.kill(pid, signal.SIGKILL)
        for cle, valeur in self.anciennes.items():
            if valeur is None:
                os.environ.pop(cle, None)
            else:
                os.environ[cle] = valeur
        shutil.rmtree(self.dossier, ignore_errors=True)


def presse(cadres_atspi, bouton):
    """Presses a button of the corrector through the accessibility bus."""
    def fait():
        return subprocess.run([cadres_atspi, "--presse", CORRECTEUR, bouton], timeout=60).returncode == 0
    pilotes.attends(fait, 20, 0.3, bouton)
