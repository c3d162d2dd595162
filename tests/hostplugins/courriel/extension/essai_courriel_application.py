"""The check before sending in Debian's mail client with the real programs
behind it (label navigateur): the mail client starts the built
elvorin-pair from the build's native-messaging manifest, the registered
application (a bundle of version 7.6 holding the built program) is not
running, and the user's settings switch the automatic correction on.

  - With the tests' fake agent finding errors in every French text: the
    send is stopped and the automatic mail corrector «C1» opens on the
    compose window, which starts the application; its corrector comes up
    on the virtual display with the sample's detections and none in the
    signature below it nor in the quoted message above it (left out by the
    user's setting; picture courriel-correcteur.png); Control-Right
    twice moves from «a» to «19ème», «Corriger», pressed through the
    accessibility bus, writes «19e» into the message's body (picture of the
    compose window, courriel-corrige.png); closing the corrector records
    the message's identifier and its whole corrected text with the agent.
  - With the agent program itself (its engine): a body in English is of no
    handled language, so it is sent without any question.

elvorin-pair's log lines (its standard error) are read through a small
wrapper named by the manifest.

    essai_courriel_application.py EXTENSION_XPI NATIVE_MANIFEST FAKE_AGENT AGENT ELVORIN DATA CADRES_ATSPI FENETRE_X
"""

import json
import os
import plistlib
import stat
import subprocess
import sys
import tempfile
import time
import unittest

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "navigateur", "extension"))
import pilotes  # noqa: E402
from application_installee import CORRECTEUR, Installation, presse  # noqa: E402
from essai_courriel import en_attente  # noqa: E402

SOURCES = os.path.dirname(os.path.dirname(os.path.dirname(os.path.dirname(ICI))))
SORTIES = os.environ.get("ELVORIN_SORTIES_ESSAI", tempfile.gettempdir())
EXTENSION = MANIFESTE = AGENT_FACTICE = AGENT = ELVORIN = DONNEES = CADRES_ATSPI = FENETRE_X = None
INSTALLE = "alert on screen: L’Ulvani! a été installé sur l’ordinateur.;"
SIGNATURE = "Jehan Dupontel, zorglubier en chef"
CITATION = "Les enfant mange des pomme a midy."
ENREGISTRE = "enregistreCorrectionDuTexteur:texte:"


class ApplicationCourriel(unittest.TestCase):
    def setUp(self):
        with open(os.path.join(SOURCES, "exemples", "texte.txt"), encoding="utf-8") as f:
            self.texte = f.read().strip()
        # The application's bundle, data, journal, services folder and
        # configuration home, in the environment the mail client passes on.
        self.installation = Installation(ELVORIN, DONNEES)
        self.dossier = self.installation.dossier
        self.journal_pair = os.path.join(self.dossier, "elvorin-pair.log")
        self.journal_agent = os.path.join(self.dossier, "agent.log")
        self.manifeste = os.path.join(self.dossier, "fr.elvorin.pair.thunderbird.json")
        with open(MANIFESTE, encoding="utf-8") as f:
            manifeste = json.load(f)
        enveloppe = os.path.join(self.dossier, "elvorin-pair")
        with open(enveloppe, "w") as f:
            f.write('#!/bin/sh\nELVORIN_JOURNAL_ULVANI=1 exec "%s" "$@" 2>>"%s"\n'
                    % (manifeste["path"], self.journal_pair))
        os.chmod(enveloppe, stat.S_IRWXU)
        manifeste["path"] = enveloppe
        with open(self.manifeste, "w", encoding="utf-8") as f:
            json.dump(manifeste, f)
        # The user's settings: the automatic correction on, the attachment
        # check off (its lines are the other test's), quoted text left out.
        configuration = os.path.join(os.environ["XDG_CONFIG_HOME"], "Quorel")
        os.makedirs(configuration, exist_ok=True)
        with open(os.path.join(configuration, "ca.quorel.Elvorin.plist"), "wb") as f:
            plistlib.dump({"ulvani": {"correctionAutomatiqueCourriel": 1, "detectePiecesJointesManquantes": 0},
                           "reglages": {"balises": {"exclureTexteReprisCourriel": 1}}}, f)
        self.anciennes = {k: os.environ.get(k) for k in ("ELVORIN_ESSAI_REPONSES_ALERTES",
                                                          "ELVORIN_ESSAI_DELAI_ALERTES")}
        self.agent = None
        self.t = None
        self.hote = pilotes.HoteScripte()

    def tearDown(self):
        if self.t is not None:
            self.t.ferme()
        if self.agent is not None:
            self.agent.terminate()
            try:
                self.agent.wait(10)
            except subprocess.TimeoutExpired:
                self.agent.kill()
                self.agent.wait()
        self.hote.ferme()
        for cle, valeur in self.anciennes.items():
            if valeur is None:
                os.environ.pop(cle, None)
            else:
                os.environ[cle] = valeur
        self.installation.ferme()

    @staticmethod
    def lis(chemin):
        try:
            with open(chemin, encoding="utf-8", errors="replace", newline="") as f:
                return f.read()
        except FileNotFoundError:
            return ""

    def journal(self):
        return self.lis(self.journal_pair)

    def lance(self):
        # The only alert is the program's notice that the check is
        # installed, shown once at the mail client's start.
        os.environ["ELVORIN_ESSAI_REPONSES_ALERTES"] = "OK"
        os.environ["ELVORIN_ESSAI_DELAI_ALERTES"] = "1000"
        self.t = pilotes.Thunderbird(EXTENSION, self.hote, manifeste=self.manifeste)
        try:
            pilotes.attends(lambda: INSTALLE + " answered «OK»" in self.journal(), 60, 0.2, "la question de départ")
        except TimeoutError:
            self.fail("no start-up question; elvorin-pair's log:\n" + self.journal())
        time.sleep(1.0)

    def chrome(self, fenetre, code, *args):
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            return self.t.script(code, *args)
        finally:
            self.t.contexte("content")

    def compose(self, corps, sujet):
        fenetre = self.t.compose(corps, sujet)
        pilotes.attends(lambda: self.chrome(
            fenetre, "const e = document.getElementById('messageEditor');"
            " return !!e && !!e.contentDocument && !!e.contentDocument.body"
            " && e.contentDocument.body.textContent.length > 0;"), 30, 0.2, "corps du message")
        time.sleep(1.0)
        return fenetre

    def corps(self, fenetre):
        return self.chrome(fenetre, "return document.getElementById('messageEditor').contentDocument.body.textContent;")

    def envoie_plus_tard(self, fenetre):
        self.chrome(fenetre, "goDoCommand('cmd_sendLater');")

    def fenetres(self):
        self.t.contexte("chrome")
        try:
            return self.t.fenetres()
        finally:
            self.t.contexte("content")

    def enregistrements(self):
        """The texts recorded with the fake agent, as (identifier, text):
        its journal gives each call's selector, then its arguments
        separated by " | " (a text runs on until the next call)."""
        faits = []
        for morceau in self.lis(self.journal_agent).split(ENREGISTRE)[1:]:
            champs = morceau.split(" | ", 1)
            if len(champs) == 2:
                faits.append((champs[0].strip(), champs[1]))
        return faits

    def test_le_controle_ouvre_le_correcteur_automatique_qui_corrige_le_corps(self):
        i = self.installation
        self.assertEqual(i.processus(), [], "the application runs before the test")
        # The fake agent: every text is French and holds errors.
        self.agent = subprocess.Popen(
            [AGENT_FACTICE, "--reponse", "contientLangueTraitee:=1",
             "--reponse", "detecteInterventionPourTexteCourriel:analyseRapide:mention:=1",
             "--journal", self.journal_agent], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.assertEqual(self.agent.stdout.readline().strip(), b"pret")
        self.agent.stdout.close()
        self.lance()
        # A reply: the quoted message first (left out by the user's
        # setting), the sample, then the signature.
        fenetre = self.compose("<blockquote type=\"cite\"><p>%s</p></blockquote><p>%s</p>"
                               "<div class=\"moz-signature\">-- <br>%s</div>" % (CITATION, self.texte, SIGNATURE),
                               "Carnet")
        self.envoie_plus_tard(fenetre)
        # The check stops the send and asks for the automatic corrector,
        # which starts the application.
        try:
            pilotes.attends(lambda: len(i.detections()) >= 4, 90, 0.2, "les détections")
        except TimeoutError:
            self.fail("no corrector; elvorin-pair's log:\n%s\nthe application's journal:\n%s\nits processes: %s" %
                      (self.journal(), i.lis_journal(), i.processus()))
        self.assertNotEqual(i.processus(), [])
        self.assertIn(fenetre, self.fenetres())
        self.assertFalse(en_attente(self.t.profil, "Carnet"))
        # «a», «10 pm», «19ème», «zibroulettes», all in the sentence; the
        # quotation's errors and the signature's unknown words are not read.
        etendues = [tuple(int(n) for n in d.split("/")[0].split("-")) for d in i.detections()]
        self.assertEqual(len(etendues), 4, i.detections())
        decalage = etendues[0][0] - self.texte.index(" a ") - 1
        self.assertEqual([(a - decalage, b - decalage) for a, b in etendues],
                         [(27, 28), (42, 47), (57, 62), (73, 85)])
        subprocess.run([FENETRE_X, "capture", CORRECTEUR, os.path.join(SORTIES, "courriel-correcteur.png")],
                       timeout=60)

        for _ in range(2):
            subprocess.run([FENETRE_X, "touche", CORRECTEUR, "Right", "controle"], timeout=60)
            time.sleep(1)
        presse(CADRES_ATSPI, "Corriger")
        try:
            pilotes.attends(lambda: "son 19e carnet" in self.corps(fenetre), 30, 0.2, "la correction")
        except TimeoutError:
            self.fail("the body reads %r" % self.corps(fenetre))
        self.assertIn(SIGNATURE, self.corps(fenetre))
        self.assertIn(CITATION, self.corps(fenetre))
        self.assertNotIn("19ème", self.corps(fenetre))
        self.t.contexte("chrome")
        try:
            self.t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
            self.t.capture(os.path.join(SORTIES, "courriel-corrige.png"))
        finally:
            self.t.contexte("content")

        # The check recorded the text it found errors in; closing the
        # corrector records the corrected one under the same identifier.
        avant = self.enregistrements()
        self.assertGreaterEqual(len(avant), 1, self.lis(self.journal_agent))
        identifiant = avant[0][0]
        self.assertTrue(identifiant.startswith("T-"), identifiant)
        self.assertIn("son 19ème carnet", avant[0][1])
        subprocess.run([FENETRE_X, "ferme", CORRECTEUR], timeout=60)
        try:
            pilotes.attends(lambda: any("son 19e carnet" in t for _, t in self.enregistrements()), 30, 0.2,
                            "l'enregistrement")
        except TimeoutError:
            self.fail("nothing recorded; the agent's journal:\n" + self.lis(self.journal_agent))
        identifiant_final, texte_final = [e for e in self.enregistrements() if "son 19e carnet" in e[1]][-1]
        self.assertEqual(identifiant_final, identifiant)
        self.assertIn(self.texte.replace("19ème", "19e"), texte_final)
        self.assertNotIn("zorglubier", texte_final)
        self.assertNotIn("enfant", texte_final)

    def test_un_corps_en_anglais_part_sans_question_avec_l_agent(self):
        # The agent program with its engine, its errors in a file.
        erreurs = os.path.join(self.dossier, "agent.err")
        with open(erreurs, "wb") as f:
            self.agent = subprocess.Popen([AGENT], stdout=subprocess.DEVNULL, stderr=f)
        service = os.path.join(os.environ["XDG_RUNTIME_DIR"], "elvorin", "PaletteElvorin")
        try:
            pilotes.attends(lambda: os.path.exists(service), 60, 0.2, "l'agent")
        except TimeoutError:
            self.fail("no agent; its errors:\n" + self.lis(erreurs))
        self.lance()
        fenetre = self.compose("<p>Hello Paul,</p><p>see you on Thursday morning for the meeting.</p>", "Meeting")
        self.envoie_plus_tard(fenetre)
        pilotes.attends(lambda: fenetre not in self.fenetres(), 90, 0.5, "envoi")
        pilotes.attends(lambda: en_attente(self.t.profil, "Meeting"), 30, 0.5, "boîte d'envoi")
        journal = self.journal()
        self.assertIn("Le texte du courriel ne contient pas de français.", journal)
        # No alert but the start-up notice.
        self.assertEqual(journal.count("alert on screen:"), 1, journal)
        self.assertEqual(self.installation.processus(), [], "no tool was asked")


if __name__ == "__main__":
    EXTENSION, MANIFESTE, AGENT_FACTICE, AGENT, ELVORIN, DONNEES, CADRES_ATSPI, FENETRE_X = [
        os.path.abspath(a) for a in sys.argv[1:9]]
    unittest.main(argv=[sys.argv[0]] + sys.argv[9:], verbosity=2)
