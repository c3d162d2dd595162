// The tools menu the extension puts in the page's context menu.
//
// A description is a list of items, each {niveau, nom, code, groupe}: level
// 1 items go under the extension's own entry «Elvorin», level 2 items into
// the sub-menu named by their group («Dictionnaires», «Guides»), which is
// the level 1 item of that name. The native side may send its own
// description (the one the user configured in the application) as a
// message {"message": "menu", "elements": [...]}; until then, and when the
// one it sends is unusable, the application's default list serves.
//
// Command codes are "C0" (the corrector), "D0" to "D12" (the
// dictionaries), "G0" to "G12" (the guides); an item of any other code is
// left out, so a description can never add a command the native side
// would not know.
'use strict';

var MenuElvorin = (function() {
    const kDefaut = [
        {niveau: 1, nom: 'Correcteur', code: 'C0', groupe: ''},
        {niveau: 1, nom: 'Dictionnaires', code: 'D0', groupe: ''},
        {niveau: 1, nom: 'Guides', code: 'G0', groupe: ''},
        {niveau: 2, nom: 'Définitions', code: 'D1', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Locutions', code: 'D4', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Synonymes', code: 'D2', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Antonymes', code: 'D3', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Cooccurrences', code: 'D5', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Conjugaison', code: 'D10', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Famille', code: 'D6', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Analogies', code: 'D7', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Citations', code: 'D8', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Historique', code: 'D11', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Anagrammes', code: 'D9', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Illustrations', code: 'D12', groupe: 'Dictionnaires'},
        {niveau: 2, nom: 'Orthographe', code: 'G1', groupe: 'Guides'},
        {niveau: 2, nom: 'Lexique', code: 'G2', groupe: 'Guides'},
        {niveau: 2, nom: 'Grammaire', code: 'G3', groupe: 'Guides'},
        {niveau: 2, nom: 'Syntaxe', code: 'G4', groupe: 'Guides'},
        {niveau: 2, nom: 'Ponctuation', code: 'G5', groupe: 'Guides'},
        {niveau: 2, nom: 'Style', code: 'G6', groupe: 'Guides'},
        {niveau: 2, nom: 'Rédaction', code: 'G7', groupe: 'Guides'},
        {niveau: 2, nom: 'Typographie', code: 'G8', groupe: 'Guides'},
        {niveau: 2, nom: 'Historique', code: 'G11', groupe: 'Guides'},
        {niveau: 2, nom: 'Rectifications', code: 'G10', groupe: 'Guides'},
        {niveau: 2, nom: 'Points de langue', code: 'G9', groupe: 'Guides'},
        {niveau: 2, nom: 'Favoris', code: 'G12', groupe: 'Guides'},
    ];
    // The application's name of each command (the tool request carries it).
    const kCommandes = {
        C0: 'Correcteur',
        D0: 'DictionnaireDernierChoisi',
        D1: 'Definitions',
        D2: 'Synonymes',
        D3: 'Antonymes',
        D4: 'Locutions',
        D5: 'Cooccurrences',
        D6: 'Famille',
        D7: 'Analogies',
        D8: 'Citations',
        D9: 'Anagrammes',
        D10: 'Conjugaison',
        D11: 'DictionnaireHistorique',
        D12: 'Illustrations',
        G0: 'GuideDernierChoisi',
        G1: 'Orthographe',
        G2: 'Lexique',
        G3: 'Grammaire',
        G4: 'Syntaxe',
        G5: 'Ponctuation',
        G6: 'Style',
        G7: 'Redaction',
        G8: 'Typographie',
        G9: 'PointsDeLangue',
        G10: 'Rectifications',
        G11: 'GuideHistorique',
        G12: 'Favoris',
    };
    const kCodes = /^(C0|[DG](?:[0-9]|1[0-2]))$/;
    const kTailleNom = 64;
    const kRacine = 'elvorin';

    // The items of a description that can be shown, in its order; null when
    // nothing of it can.
    function Valide(elements)
    {
        if (!Array.isArray(elements)) return null;
        const gardes = [];
        const vus = new Set();
        for (const e of elements.slice(0, 64)) {
            if (e === null || typeof e !== 'object') continue;
            const niveau = e.niveau === 2 ? 2 : e.niveau === 1 ? 1 : 0;
            if (niveau === 0 || typeof e.nom !== 'string' || typeof e.code !== 'string') continue;
            if (!kCodes.test(e.code) || vus.has(e.code)) continue;
            const nom = e.nom.slice(0, kTailleNom);
            if (nom.length === 0) continue;
            const groupe = niveau === 2 && typeof e.groupe === 'string' ? e.groupe.slice(0, kTailleNom) : '';
            vus.add(e.code);
            gardes.push({niveau, nom, code: e.code, groupe});
        }
        return gardes.length > 0 ? gardes : null;
    }

    // The context-menu entries of a description: [{id, parentId, title}],
    // parents before their children. A level 2 item whose group names no
    // level 1 item goes under the root.
    function Entrees(elements)
    {
        const entrees = [{id: kRacine, parentId: null, title: 'Elvorin'}];
        const parents = new Map();
        for (const e of elements) {
            if (e.niveau !== 1) continue;
            const id = kRacine + '-' + e.code;
            const aEnfants = elements.some((f) => f.niveau === 2 && f.groupe === e.nom);
            if (aEnfants) {
                // A sub-menu: its own command comes first inside it.
                const sous = kRacine + '-sous-' + e.code;
                entrees.push({id: sous, parentId: kRacine, title: e.nom});
                entrees.push({id, parentId: sous, title: e.nom});
                parents.set(e.nom, sous);
            } else {
                entrees.push({id, parentId: kRacine, title: e.nom});
            }
        }
        for (const e of elements) {
            if (e.niveau !== 2) continue;
            entrees.push({id: kRacine + '-' + e.code, parentId: parents.get(e.groupe) || kRacine, title: e.nom});
        }
        return entrees;
    }

    // The code of a context-menu entry's id, or null.
    function CodeDeEntree(id)
    {
        const m = /^elvorin-([CDG][0-9]{1,2})$/.exec(String(id));
        return m && kCodes.test(m[1]) ? m[1] : null;
    }

    return {kDefaut, kCommandes, Valide, Entrees, CodeDeEntree};
})();

if (typeof module !== 'undefined') module.exports = MenuElvorin;
