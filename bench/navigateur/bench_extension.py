"""The browser extension's editors timed in each browser, run by hand:

    python3 bench/navigateur/bench_extension.py BUILD_FOLDER [chromium|firefox ...]

The editors' own scripts (contenu/champs.js, texteur.js, module.js of the
build's Extensions/chromium) are loaded into a page of the loopback server
and timed there, on the page's DOM, beside the browser's own reading of the
same text:
- a synchronisation of a 32,700-character text area (the editor opened on
  the field, then its text and positions read), beside reading the field's
  value (goals: ≤ 10 ms, ≤ 3×);
- the walk of an editing host of 2,000 paragraphs, beside its innerText
  (goals: ≤ 30 ms, ≤ 4×).
Each figure is the median of 25 runs, each run repeated until it lasts a
few milliseconds (the browsers' clocks are coarse)."""

import os
import shutil
import sys
import tempfile

ICI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ICI, "..", "..", "tests", "hostplugins", "navigateur", "extension"))
import pilotes  # noqa: E402

MESURE = """
const mesure = (f) => {
  let n = 1;
  for (;;) { const t0 = performance.now(); for (let i = 0; i < n; i++) f(); const d = performance.now() - t0;
             if (d >= 5 || n >= 1 << 20) break; n *= 2; }
  const fois = [];
  for (let k = 0; k < 25; k++) { const t0 = performance.now(); for (let i = 0; i < n; i++) f();
                                 fois.push((performance.now() - t0) / n); }
  fois.sort((a, b) => a - b);
  return fois[12];
};
"""

CHAMP = MESURE + """
document.body.innerHTML = '<textarea id=a></textarea>';
const a = document.getElementById('a');
let t = ''; while (t.length < 32700) t += 'Le chat dort sur le tapis rouge. ';
a.value = t.slice(0, 32700); a.focus();
const editeur = new TexteurElvorinMozilla();
editeur.OuvreTexteur(document.title, window, 'Correcteur');
const sync = mesure(() => { editeur.SynchronisePositions(); if (editeur.DonneTexteDoc().length !== 32700) throw 'longueur'; });
const ouvre = mesure(() => { const e = new TexteurElvorinMozilla(); e.OuvreTexteur(document.title, window, 'Correcteur');
                             e.SynchronisePositions(); if (e.DonneTexteDoc().length !== 32700) throw 'longueur'; });
const valeur = mesure(() => { if (a.value.length !== 32700) throw 'longueur'; });
return [sync, ouvre, valeur];
"""

HOTE = MESURE + """
let html = '';
for (let i = 0; i < 2000; i++) html += '<p>Paragraphe ' + i + ' : le chat dort sur le <b>tapis</b> rouge.</p>';
document.body.innerHTML = '<div contenteditable id=h>' + html + '</div>';
const h = document.getElementById('h');
h.focus(); getSelection().collapse(h, 0);
const editeur = new HoteEditable();
editeur.Initialise(document.title, window, null);
const marche = mesure(() => { editeur.SynchronisePositions(); if (editeur.maFinDoc < 2000) throw 'court'; });
const texte = mesure(() => { if (h.innerText.length < 2000) throw 'court'; });
return [marche, texte];
"""


def main():
    construction = os.path.abspath(sys.argv[1])
    navigateurs = sys.argv[2:] or ["chromium", "firefox"]
    dossier = tempfile.mkdtemp(prefix="elvorin-banc.")
    try:
        source = os.path.join(construction, "Extensions", "chromium", "contenu")
        for f in ("champs.js", "texteur.js", "module.js"):
            shutil.copy(os.path.join(source, f), dossier)
        with open(os.path.join(dossier, "banc.html"), "w") as f:
            f.write("<!DOCTYPE html><html><head><meta charset=utf-8><title>Banc</title>"
                    "<script src=champs.js></script><script src=texteur.js></script><script src=module.js></script>"
                    "</head><body></body></html>")
        pages = pilotes.ServeurPages(dossier)
        for nom in navigateurs:
            hote = pilotes.HoteScripte()
            if nom == "chromium":
                b = pilotes.Chromium(os.path.join(construction, "Extensions", "chromium"), hote)
            else:
                b = pilotes.Firefox(os.path.join(construction, "Extensions", "elvorin.xpi"), hote)
            try:
                b.va(pages.url("banc.html"))
                sync, ouvre, valeur = b.script(CHAMP)
                print("%-8s text area of 32,700 characters: synchronisation %.2f µs, opening and synchronisation"
                      " %.2f µs, value %.3f µs (%.0f×, %.0f×)"
                      % (nom, sync * 1e3, ouvre * 1e3, valeur * 1e3, sync / max(valeur, 1e-9), ouvre / max(valeur, 1e-9)))
                b.va(pages.url("banc.html"))
                marche, texte = b.script(HOTE)
                print("%-8s editing host of 2,000 paragraphs: walk %.2f ms, innerText %.2f ms (%.1f×)"
                      % (nom, marche, texte, marche / max(texte, 1e-6)))
            finally:
                b.ferme()
                hote.ferme()
        pages.arrete()
    finally:
        shutil.rmtree(dossier, ignore_errors=True)


if __name__ == "__main__":
    main()
