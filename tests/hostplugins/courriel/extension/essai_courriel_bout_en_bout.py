"""The check before sending in Debian's mail client with the real native
program (label navigateur): the mail client starts the built elvorin-pair
from the build's native-messaging manifest; elvorin-pair asks the agent
application (the tests' fake agent, which finds the mention «ci-joint» in
any text) and shows its alerts as its own windows on the virtual display,
answered after a while by the program's scripted answers (the titles of
the buttons a person would press, in order).

  - A message that mentions an attachment and has none: the alert «Il
    semble manquer un document à joindre.» quoting the mention (picture
    courriel-piece-jointe.png); «Annuler» keeps the message unsent in its
    open window; sent again, « Poursuivre l'envoi » queues it in the outbox.
    The same message with an attachment goes without a question. At its
    first start with the check on, the program tells the user it is there.
  - The agent gone after the mail client started: the alert «L’agent
    d’Elvorin n’est pas disponible.» (picture courriel-agent-absent.png);
    «Annuler» keeps the message; the next send of the same outage goes
    without a second alert.

elvorin-pair's log lines (its standard error, which the mail client keeps
in its own log) are read through a small wrapper named by the manifest.

    essai_courriel_bout_en_bout.py EXTENSION_XPI NATIVE_MANIFEST AGENT FENETRE_X
"""

import json
import os
import plistlib
import shutil
import stat
import subprocess
import sys
import tempfile
import time
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "navigateur", "extension"))
import pilotes  # noqa: E402
from essai_courriel import en_attente  # noqa: E402

EXTENSION = MANIFESTE = AGENT = FENETRE_X = None
SORTIES = os.environ.get("ELVORIN_SORTIES_ESSAI", tempfile.gettempdir())
CORPS = "<p>Bonjour Paul,</p><p>je vous envoie ci-joint le compte rendu de la réunion.</p>"
PIECE_MANQUANTE = "alert on screen: Il semble manquer un document à joindre.;"
AGENT_ABSENT = "alert on screen: L’agent d’Elvorin n’est pas disponible.;"
INSTALLE = "alert on screen: L’Ulvani! a été installé sur l’ordinateur.;"
# How long each scripted alert stays on screen before its answer.
DELAI_ALERTE_MS = 4000


class BoutEnBoutCourriel(unittest.TestCase):
    def setUp(self):
        self.dossier = tempfile.mkdtemp(prefix="elvorin-courriel.")
        # The servers' folder the agent and the program the mail client
        # starts share.
        self.services = os.path.join(self.dossier, "services")
        os.mkdir(self.services, 0o700)
        self.journal_pair = os.path.join(self.dossier, "elvorin-pair.log")
        self.journal_agent = os.path.join(self.dossier, "agent.log")
        self.manifeste = os.path.join(self.dossier, "fr.elvorin.pair.thunderbird.json")
        with open(MANIFESTE, encoding="utf-8") as f:
            manifeste = json.load(f)
        enveloppe = os.path.join(self.dossier, "elvorin-pair")
        with open(enveloppe, "w") as f:
            # The mail check's own journal lines too.
            f.write('#!/bin/sh\nELVORIN_JOURNAL_ULVANI=1 exec "%s" "$@" 2>>"%s"\n'
                    % (manifeste["path"], self.journal_pair))
        os.chmod(enveloppe, stat.S_IRWXU)
        manifeste["path"] = enveloppe
        with open(self.manifeste, "w", encoding="utf-8") as f:
            json.dump(manifeste, f)
        self.environnement = {k: os.environ.get(k) for k in
                              ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "ELVORIN_ESSAI_REPONSES_ALERTES",
                               "ELVORIN_ESSAI_DELAI_ALERTES")}
        os.environ["XDG_RUNTIME_DIR"] = self.services
        # The user's settings of the application: the check of missing
        # attachments on, quoted text left out.
        configuration = os.path.join(self.dossier, "configuration")
        os.makedirs(os.path.join(configuration, "Quorel"))
        with open(os.path.join(configuration, "Quorel", "ca.quorel.Elvorin.plist"), "wb") as f:
            plistlib.dump({"ulvani": {"detectePiecesJointesManquantes": 1},
                           "reglages": {"balises": {"exclureTexteReprisCourriel": 1}}}, f)
        os.environ["XDG_CONFIG_HOME"] = configuration
        self.agent = None
        self.t = None
        self.hote = pilotes.HoteScripte()

    def tearDown(self):
        if self.t is not None:
            self.t.ferme()
        self.arrete_agent()
        self.hote.ferme()
        for cle, valeur in self.environnement.items():
            if valeur is None:
                os.environ.pop(cle, None)
            else:
                os.environ[cle] = valeur
        shutil.rmtree(self.dossier, ignore_errors=True)

    def lance_agent(self):
        self.agent = subprocess.Popen(
            [AGENT, "--reponse", "detecteInterventionPourTexteCourriel:analyseRapide:mention:=1", "--mention", "ci-joint",
             "--journal", self.journal_agent], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.assertEqual(self.agent.stdout.readline().strip(), b"pret")
        self.agent.stdout.close()

    def arrete_agent(self):
        if self.agent is not None:
            self.agent.terminate()
            try:
                self.agent.wait(10)
            except subprocess.TimeoutExpired:
                self.agent.kill()
                self.agent.wait()
            self.agent = None

    def lance(self, reponses):
        # The first alert is the program's notice that the check is
        # installed, shown once for the user at the mail client's start.
        os.environ["ELVORIN_ESSAI_REPONSES_ALERTES"] = "|".join(["OK"] + reponses)
        os.environ["ELVORIN_ESSAI_DELAI_ALERTES"] = str(DELAI_ALERTE_MS)
        self.t = pilotes.Thunderbird(EXTENSION, self.hote, manifeste=self.manifeste)
        # The background asked at start whether to watch the sends, and the
        # program's start-up notice was answered.
        try:
            pilotes.attends(lambda: INSTALLE + " answered «OK»" in self.journal(), 60, 0.2, "la question de départ")
        except TimeoutError:
            self.fail("no start-up question; elvorin-pair's log:\n" + self.journal())
        time.sleep(1.0)

    @staticmethod
    def lis(chemin):
        try:
            with open(chemin, encoding="utf-8", errors="replace", newline="") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def journal(self):
        return self.lis(self.journal_pair)

    def compose(self, sujet, piece=False):
        fenetre = self.t.compose(CORPS, sujet)
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            pilotes.attends(lambda: self.t.script(
                "const e = document.getElementById('messageEditor');"
                " return !!e && !!e.contentDocument && !!e.contentDocument.body"
                " && e.contentDocument.body.textContent.length > 0;"), 30, 0.2, "corps du message")
            if piece:
                self.t.script(
                    "const a = Cc['@mozilla.org/messengercompose/attachment;1']"
                    ".createInstance(Ci.nsIMsgAttachment);"
                    " a.url = 'data:text/plain,compte%20rendu'; a.name = 'compte-rendu.txt'; AddAttachments([a]);")
        finally:
            self.t.contexte("content")
        time.sleep(1.0)
        return fenetre

    def envoie_plus_tard(self, fenetre):
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.script("goDoCommand('cmd_sendLater');")
        finally:
            self.t.contexte("content")

    def fenetres(self):
        self.t.contexte("chrome")
        try:
            return self.t.fenetres()
        finally:
            self.t.contexte("content")

    def alerte(self, ligne, n, image):
        """Waits for an alert window on the display (the mail client runs
        headless: an alert is the display's one named window), pictures it
        once drawn, then waits for its answer, the `n`-th line `ligne` of
        elvorin-pair's log."""
        chemin = os.path.join(SORTIES, image)
        if os.path.exists(chemin):
            os.remove(chemin)
        fin = time.monotonic() + 60
        while time.monotonic() < fin:
            if subprocess.run([FENETRE_X, "capture", "", chemin], timeout=60).returncode == 0:
                break
            time.sleep(0.2)
        try:
            pilotes.attends(lambda: self.journal().count(ligne) >= n, DELAI_ALERTE_MS / 1000.0 + 30, 0.1, ligne)
        except TimeoutError:
            self.fail("no alert «%s»; elvorin-pair's log:\n%s" % (ligne, self.journal()))
        self.assertTrue(os.path.exists(chemin), "no alert window on the display")

    def reste_ouverte(self, fenetre, sujet):
        time.sleep(3)
        self.assertIn(fenetre, self.fenetres())
        self.assertFalse(en_attente(self.t.profil, sujet))

    def part(self, fenetre, sujet):
        pilotes.attends(lambda: fenetre not in self.fenetres(), 60, 0.5, "envoi")
        pilotes.attends(lambda: en_attente(self.t.profil, sujet), 30, 0.5, "boîte d'envoi")

    def test_la_piece_jointe_manquante_annuler_puis_poursuivre_l_envoi(self):
        self.lance_agent()
        self.lance(["Annuler", "Poursuivre l'envoi"])
        fenetre = self.compose("Compte rendu")
        self.envoie_plus_tard(fenetre)
        self.alerte(PIECE_MANQUANTE, 1, "courriel-piece-jointe.png")
        journal = self.journal()
        self.assertIn("answered «Annuler»", journal)
        # The check gave the agent the body as the compose script read it.
        analyse = [l for l in self.lis(self.journal_agent).split("detecteInterventionPourTexteCourriel")[1:]]
        self.assertEqual(len(analyse), 1)
        self.assertIn("Bonjour Paul,", analyse[0])
        self.assertIn("je vous envoie ci-joint le compte rendu de la réunion. | 1 | ", analyse[0])
        # The mention is written when the check ends, which may come just
        # after the alert was answered.
        mention = 'La mention de pièce jointe: "ci-joint"'
        pilotes.attends(lambda: mention in self.journal(), 10, 0.25, "la mention au journal")
        self.assertIn(mention, self.journal())
        self.reste_ouverte(fenetre, "Compte rendu")

        self.envoie_plus_tard(fenetre)
        self.alerte(PIECE_MANQUANTE, 2, "courriel-piece-jointe-2.png")
        self.assertIn("answered «Poursuivre l'envoi»", self.journal())
        self.part(fenetre, "Compte rendu")

        # With an attachment, no attachment question.
        analyses = self.lis(self.journal_agent).count("detecteInterventionPourTexteCourriel")
        autre = self.compose("Avec la piece", piece=True)
        self.envoie_plus_tard(autre)
        self.part(autre, "Avec la piece")
        self.assertEqual(self.journal().count(PIECE_MANQUANTE), 2)
        self.assertEqual(self.lis(self.journal_agent).count("detecteInterventionPourTexteCourriel"), analyses)

    def test_sans_agent_l_alerte_de_l_agent_indisponible(self):
        self.lance_agent()
        self.lance(["Annuler"])
        # The agent quits after the mail client started watching the sends.
        self.arrete_agent()
        fenetre = self.compose("Sans agent")
        self.envoie_plus_tard(fenetre)
        self.alerte(AGENT_ABSENT, 1, "courriel-agent-absent.png")
        self.assertIn("answered «Annuler»", self.journal())
        self.reste_ouverte(fenetre, "Sans agent")
        # Once told, the user is not asked again during the same outage.
        self.envoie_plus_tard(fenetre)
        self.part(fenetre, "Sans agent")
        self.assertEqual(self.journal().count(AGENT_ABSENT), 1)


if __name__ == "__main__":
    EXTENSION, MANIFESTE, AGENT, FENETRE_X = [os.path.abspath(a) for a in sys.argv[1:5]]
    unittest.main(argv=[sys.argv[0]] + sys.argv[5:], verbosity=2)
