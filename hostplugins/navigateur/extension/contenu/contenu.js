// The content script of every frame: which editor opens when a tool is
// chosen in the frame, the native side's requests answered by it, and the
// shortcut.
//
// It listens to its own extension's messages only (no listener for the
// page's), and reads nothing of the page before a tool is chosen in it (a
// menu item, or the shortcut Alt+Maj+C in an editable element or on a
// selection); until then it only looks at the keys for the shortcut. What
// it reads from the page is data, never run.
//
// In the mail client's compose window the editor is always the message's
// (ModuleElvorinThunderbird, the whole body); the quoted-text setting comes
// with each request ("exclutRepris"), and two requests are the window's
// own: "courriel" (the body for the check before sending) and
// «DonneTexteDuCourriel», both read by a temporary editor.
//
// Elsewhere, the editor that opens: a selection holding text, the page editor on it;
// else a focused editing host, the whole-host editor on it; else visible
// form fields, the page editor on the fields; else none (the opening fails
// and the background sends no request). A corrector already open on the
// same page stays open; another tool, or a dead editor, opens a new one.
//
// Requests are {"message": code, ...} of the native side's vocabulary; the
// answer is the script library's function that carries it
// ({"fonction", "arguments"}), or null for the requests that expect none.
// An unknown code is ignored. Without an editor, the answers are those of a
// document that is gone. The document-dead question, the reads and the
// selection serve every tool: an editor opened for a dictionary or a guide
// answers them as long as its page is there (the application asks whether
// the document is dead before every tool), and is dead only to the
// corrector's own requests, the checks and corrections.
'use strict';

(function() {
const api = typeof browser !== 'undefined' ? browser : chrome;
let editeur = null;

function Nombre(v)
{
    return typeof v === 'number' && Number.isInteger(v) ? v : NaN;
}

function Texte(v)
{
    return typeof v === 'string' ? v : '';
}

const kComposition = typeof ModuleElvorinThunderbird !== 'undefined';

function Ouvre(outil, exclutRepris)
{
    const titre = document.title || '';
    if (kComposition) {
        const m = new ModuleElvorinThunderbird();
        m.MetsExclutTexteRepris(exclutRepris);
        m.Initialise(titre, window, null);
        return m.monEstVivant ? m : null;
    }
    if (TexteurElvorinMozilla.FenetreAvecSelection(window)) {
        const t = editeur instanceof TexteurElvorinMozilla ? editeur : new TexteurElvorinMozilla();
        if (t.OuvreTexteur(titre, window, outil) !== 0) return null;
        return t;
    }
    if (HoteEditable.HoteFocalise(document)) {
        const m = new HoteEditable();
        m.Initialise(titre, window, null);
        return m.monEstVivant ? m : null;
    }
    const champs = new ChampsDeSaisie(window);
    if (champs.EstVide()) return null;
    const t = editeur instanceof TexteurElvorinMozilla ? editeur : new TexteurElvorinMozilla();
    if (t.OuvreTexteur(titre, window, outil) !== 0 || !t.mesChampsDeSaisie) return null;
    return t;
}

// Firefox's road asks for the opening itself ("_d58" with the tool in
// "ouvrage", numbered): the editor the tool's choice opened stays when it
// is alive, else the frame's editor opens again; the answer is 0, or the
// opening's failure code.
function OuvreSurDemande(requete)
{
    if (editeur && !editeur.DocEstMort()) return ReponsesElvorin.Entier(0);
    const ouvert = Ouvre(Texte(requete.ouvrage), requete.exclutRepris);
    if (!ouvert) return ReponsesElvorin.Entier(ReponsesElvorin.kSansEditeur);
    editeur = ouvert;
    return ReponsesElvorin.Entier(0);
}

// The answer of one request, or null.
function Repond(requete)
{
    const code = requete.message;
    if (code === '_d58' && requete.numero !== undefined) return OuvreSurDemande(requete);
    const e = editeur;
    if (!e) return ReponsesElvorin.Morte(code);
    if (kComposition) {
        // "1": quoted text left out; the request's setting, else the last one.
        if (code === 'DonneTexteDuCourriel')
            return ReponsesElvorin.Chaine(e.DonneTexteDuCourriel(Texte(requete._d4a) === '1'));
        e.MetsExclutTexteRepris(requete.exclutRepris);
    }
    switch (code) {
        case '_d54': {
            e.SynchronisePositions();
            if (e.EstParti()) return ReponsesElvorin.Morte(code);
            const texte = e.DonneTexteDoc();
            return {
                fonction: 'ReponseSynchronisePositions_c',
                arguments: [texte, e.DonneTexteSelectionnay(), e.monDebutSel, e.maFinSel, e.DonneFinDoc()],
            };
        }
        case '_d5F': return ReponsesElvorin.Entier(e.EstParti() ? 1 : 0);
        case '_d5B': return ReponsesElvorin.Entier(e.DocEstMort() ? -1 : e.DonnePosFinBoite(Nombre(requete._d5l)));
        case '_d5D':
            return ReponsesElvorin.Entier(
                !e.DocEstMort() && e.PeutCorriger(Nombre(requete._d2I), Nombre(requete._d2W), Texte(requete._d4d)) ? 1 :
                                                                                                                     0);
        case '_d7B':
            if (!e.DocEstMort()) e.CorrigeDansTexteur(Nombre(requete._d2I), Nombre(requete._d2W), Texte(requete._d4d));
            return null;
        case '_d7l': {
            const debut = Nombre(requete._d2I);
            const fin = Nombre(requete._d2W);
            if (!e.EstParti() && e.EstIntervalle(debut, fin)) e.SelectionneIntervalle(debut, fin, true);
            return null;
        }
        case '_d7m':
            if (!e.DocEstMort()) e.SelectionneApresRemplace(Nombre(requete._d7j));
            return null;
        case '_d7z':
            if (!e.DocEstMort()) e.RemplaceMot(Texte(requete._d4d), false);
            return null;
        case '_d7o': e.RetourneAuTexteur(); return null;
        case '_d7p': e.RompsLienTexteur(); return null;
        case '_d7n': e.RompsLienCorrecteur(); return null;
        case 'donneBloc':
        case 'DonneBloc':
            return ReponsesElvorin.Chaine(e.EstParti() ? '' : e.DonneBloc(Nombre(requete._d2I), Nombre(requete._d2W)));
        case 'DonneTexteSelectionnay': {
            // The range selected, then its text (the block of the range:
            // a field's selection reads as the whole field otherwise).
            const debut = Nombre(requete._d2I);
            const fin = Nombre(requete._d2W);
            if (e.EstParti() || !e.EstIntervalle(debut, fin) || !e.SelectionneIntervalle(debut, fin, true))
                return ReponsesElvorin.Chaine('');
            return ReponsesElvorin.Chaine(e.DonneBloc(debut, fin));
        }
        case 'DonneRetourDeCharriot': return ReponsesElvorin.Chaine(e.DonneRetourDeCharriot());
        case 'PermetsRetourDeCharriot':
            return ReponsesElvorin.Entier(!e.DocEstMort() && e.PermetsRetourDeCharriot() ? 1 : 0);
        default:
            // "_d", "_d58", "_d5u", "_d5n" and unknown codes.
            return null;
    }
}

api.runtime.onMessage.addListener((message, sender, repondre) => {
    if (!message || typeof message !== 'object' || sender.id !== api.runtime.id || sender.tab) return false;
    if (message.sorte === 'ouvre') {
        let ouvert = null;
        try {
            ouvert = Ouvre(Texte(message.outil), message.exclutRepris);
        } catch (e) {
            ouvert = null;
        }
        if (ouvert) editeur = ouvert;
        repondre({ouvert: !!ouvert, titre: document.title || ''});
        return false;
    }
    if (message.sorte === 'courriel' && kComposition) {
        let texte = null;
        try {
            texte = ModuleElvorinThunderbird.TexteDuDocument(window, message.exclutRepris !== false);
        } catch (e) {
            texte = null;
        }
        repondre({texte});
        return false;
    }
    if (message.sorte === 'requete' && message.requete && typeof message.requete.message === 'string') {
        let reponse;
        try {
            reponse = Repond(message.requete);
        } catch (e) {
            reponse = ReponsesElvorin.Morte(message.requete.message);
        }
        repondre(reponse);
        return false;
    }
    return false;
});

// Whether the shortcut applies where the key went: an editable element
// or a selection holding text.
function RaccourciPermis(cible)
{
    if (cible && (cible.isContentEditable || cible.nodeName === 'TEXTAREA')) return true;
    if (cible && cible.nodeName === 'INPUT' && ChampsDeSaisie.EstLisible(cible)) return true;
    const s = window.getSelection();
    return !!s && !s.isCollapsed && s.toString() !== '';
}

window.addEventListener('keydown', (evenement) => {
    if (!evenement.isTrusted || !evenement.altKey || !evenement.shiftKey || evenement.ctrlKey || evenement.metaKey)
        return;
    if (evenement.code !== 'KeyC') return;
    if (!RaccourciPermis(evenement.target)) return;
    evenement.preventDefault();
    evenement.stopPropagation();
    try {
        const envoi = api.runtime.sendMessage({sorte: 'raccourci'});
        if (envoi && typeof envoi.catch === 'function') envoi.catch(() => {});
    } catch (e) {
        // The extension was reloaded: this script is an orphan.
    }
}, true);
})();
