"""The check before sending timed in Debian's mail client, run by hand
(under a display: scripts/lib/sous-ecran):

    scripts/lib/sous-ecran python3 bench/navigateur/bench_courriel.py BUILD_FOLDER [SENDS]

The mail client starts the built elvorin-pair from the build's manifest;
the agent is the tests' fake agent (no mention found, so no alert). A
message of 5,000 characters is sent later SENDS times (default 15) from a
fresh compose window, with the user's check on, then as many times in a
second mail client with the check off (the background then never asks the
native side). Each send is timed from the window's «send later» command to
its window closed; the check's cost is the difference of the two medians
(goal: ≤ 50 ms). The fake agent's journal gives the calls one check makes;
their round trips alone are bench/BenchInterventionCourriel's other side."""

import os
import plistlib
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tests", "hostplugins", "navigateur", "extension"))
import pilotes  # noqa: E402

# The fake agent's messages (its journal's lines begin with them).
SELECTEURS = {
    "donneTexteDerniereCorrection:", "detecteMentionPiecesJointes:", "donneSiCorrectionAEteDemandee:",
    "donneSiCourrielEstTraitee:", "contientLangueTraitee:", "donneEtatInstallationElvorin",
    "detectionPiecesManquantesEstActivee", "correctionAutomatiqueEstActivee",
    "detecteInterventionPourTexteCourriel:analyseRapide:mention:", "analyseTexteCourriel:mention:correction:",
    "enregistreCorrectionDuTexteur:texte:", "enregistreCourrielTraitee:", "fermeModuleDuCourriel:",
    "desenregistreCorrectionDuTexteur:",
}
PHRASE = "Nous avons relu le compte rendu de la réunion de mardi avec toute l'équipe. "


def corps():
    texte = ""
    while len(texte) < 5000:
        texte += PHRASE
    return "<p>%s</p>" % texte[:5000]


def envois(construction, manifeste, agent, actif, n, journal):
    dossier = tempfile.mkdtemp(prefix="elvorin-banc-courriel.")
    services = os.path.join(dossier, "services")
    os.mkdir(services, 0o700)
    configuration = os.path.join(dossier, "configuration", "Quorel")
    os.makedirs(configuration)
    with open(os.path.join(configuration, "ca.quorel.Elvorin.plist"), "wb") as f:
        plistlib.dump({"ulvani": {"detectePiecesJointesManquantes": 1 if actif else 0}}, f)
    os.environ.update(XDG_RUNTIME_DIR=services, XDG_CONFIG_HOME=os.path.dirname(configuration),
                      ELVORIN_ESSAI_REPONSES_ALERTES="OK", ELVORIN_ESSAI_DELAI_ALERTES="0")
    processus = subprocess.Popen([agent, "--journal", journal], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    processus.stdout.readline()
    hote = pilotes.HoteScripte()
    t = pilotes.Thunderbird(os.path.join(construction, "Extensions", "elvorin-thunderbird.xpi"), hote,
                            manifeste=manifeste)
    durees = []
    try:
        time.sleep(5)
        for i in range(n):
            fenetre = t.compose(corps(), "Banc %d" % i)
            t.contexte("chrome")
            try:
                t._cmd("WebDriver:SwitchToWindow", {"handle": fenetre})
                pilotes.attends(lambda: t.script(
                    "const e = document.getElementById('messageEditor');"
                    " return !!e && !!e.contentDocument && !!e.contentDocument.body"
                    " && e.contentDocument.body.textContent.length >= 5000;"),
                    30, 0.1, "corps")
                time.sleep(1.0)
                t0 = time.perf_counter()
                t.script("goDoCommand('cmd_sendLater');")
                t._cmd("WebDriver:SwitchToWindow", {"handle": t.principale})
                pilotes.attends(lambda: fenetre not in t.fenetres(), 60, 0.002, "envoi")
                durees.append((time.perf_counter() - t0) * 1000.0)
            finally:
                t.contexte("content")
    finally:
        t.ferme()
        hote.ferme()
        processus.terminate()
        processus.wait()
        shutil.rmtree(dossier, ignore_errors=True)
    return durees


def main():
    construction = os.path.abspath(sys.argv[1])
    n = int(sys.argv[2]) if len(sys.argv) > 2 else 15
    manifeste = os.path.join(construction, "NativeMessaging", "fr.elvorin.pair.thunderbird.json")
    agent = os.path.join(construction, "tests", "hotes", "agent-elvorin", "agent-elvorin")
    journal = tempfile.mktemp(prefix="elvorin-banc-agent.")
    avec = envois(construction, manifeste, agent, True, n, journal)
    with open(journal, encoding="utf-8", errors="replace") as f:
        appels = [l for l in f.read().splitlines() if l.split(" ")[0] in SELECTEURS]
    os.remove(journal)
    sans = envois(construction, manifeste, agent, False, n, tempfile.mktemp(prefix="elvorin-banc-agent."))
    m_avec, m_sans = statistics.median(avec), statistics.median(sans)
    print("send later to window closed, median of %d: check on %.1f ms, check off %.1f ms" % (n, m_avec, m_sans))
    print("the check's cost: %.1f ms (goal ≤ 50 ms: %s)" % (m_avec - m_sans, "met" if m_avec - m_sans <= 50 else
                                                              "not met"))
    print("agent calls of the %d checks: %d" % (n, len(appels)))


if __name__ == "__main__":
    main()
