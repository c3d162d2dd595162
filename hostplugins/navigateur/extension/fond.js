// The extension's background: the native port to elvorin-pair, the tools
// menu in the page's context menu, and the routing of the native side's
// requests to the editor of the tab and frame that holds the text.
//
// Firefox ESR and the mail client run it as a persistent background page,
// Chromium as a service worker that its open native port keeps alive. The
// port is opened at start («fr.elvorin.pair.firefox»,
// «fr.elvorin.pair.chromium» or «fr.elvorin.pair.thunderbird»); on Chromium
// and the mail client the relay is started at once
// (InitialiseInterfaceProxy_c, of the kind «navigateur» or «courrielleur»).
// When the port closes (the native side missing or ended) the next tool
// chosen opens it again.
//
// The mail client's compose windows: the compose script (the message's
// editor, contenu/courriel.js) is registered for every compose window, and
// each one's editor is «T-<tab>-0». At start the native side is asked
// whether the user's check before sending is on (DonneSiUlvaniActif_c);
// when it is, before each send the body is read afresh (with the user's
// quoted-text setting, DonneSiTexteReprisExclus_c) and handed with the
// number of attachments to DonneSorteIntervention_c, whose answer decides:
// 0 lets the send go, 1 stops it, 2 stops it and opens the automatic mail
// corrector on the window. No answer within 5 minutes (an alert left open),
// the port gone, or a body that cannot be read (above the editors' limit)
// let the send go with a line in the error console: the connector never
// blocks the user's mail. A compose window that closes is told to the
// native side (Desinitialise_c).
//
// Opening a tool (a menu item, or the shortcut the content script reports)
// first asks the content script of the frame to open its editor for the
// tool; when it cannot (no text, no field) nothing is sent. Otherwise the
// editor's identifier, "<letter>-<tab>-<frame>", is registered and the tool
// request goes: InitialiseLanceOutil_c, InitialiseTitreEtID_c and
// LanceOutil_c on Chromium's relay, LanceOutilSurFenetre on Firefox's
// component road.
//
// The native side's requests ({"message": code, ...}) are handled one at a
// time, in their order: each goes to the editor named by its "fenetre"
// field (Firefox's road) or its "ID" field when it names one, else to the
// editor last opened; the content script's answer, a function message
// {"fonction", "arguments"}, is sent back as it is. A request numbered by
// the native side ("numero", Firefox's road) is always answered, with the
// same "numero": a request that has no answer of its own gets the integer 0,
// the acknowledgement the native side waits for. A
// request for an editor that is gone (its tab closed or navigated, its
// frame unloaded) gets the answer of a document that is gone. Two requests
// are the background's own: "_d7o" (return to the text) also activates the
// tab and focuses its window; "menu" replaces the tools menu.
'use strict';

if (typeof MenuElvorin === 'undefined' && typeof importScripts === 'function') importScripts('menu.js', 'reponses.js');

const api = typeof browser !== 'undefined' ? browser : chrome;
const kFirefox = typeof browser !== 'undefined' && typeof browser.runtime.getBrowserInfo === 'function';
// The mail client: the same engine as the browser, with its compose API.
const kCourriel = typeof messenger !== 'undefined' && !!messenger.compose && !!messenger.compose.onBeforeSend;
// Firefox's windows take the component road, the others the relay.
const kComposant = kFirefox && !kCourriel;
const kNomNatif = kCourriel ? 'fr.elvorin.pair.thunderbird' :
    kFirefox                ? 'fr.elvorin.pair.firefox' :
                              'fr.elvorin.pair.chromium';
const kLettre = kCourriel ? 'T' : kFirefox ? 'F' : 'C';
const menus = api.menus || api.contextMenus;
// The longest wait for the check's answer, and the longest body checked.
const kAttenteVerification = 5 * 60 * 1000;
const kTailleMaxCourriel = 8 * 1024 * 1024;

const etat = {
    port: null,
    natif: false,       // the port is open
    erreur: '',         // why it closed
    version: '',        // the application's, when the native side tells it
    application: null,  // whether the native side reaches the application (null: not told)
    elements: MenuElvorin.kDefaut,
    texteurs: new Map(),  // identifier -> {tab, frame, titre}
    courant: null,        // identifier of the editor last opened
    file: Promise.resolve(),
    requetes: 0,
    // The mail functions' answers awaited, in the order of their calls.
    attentes: [],
    surveille: false,      // the check before sending is on
    exclutRepris: true,    // the user's quoted-text setting, as last told
    verifiees: new Set(),  // compose windows checked (their mail records)
};

// ---- The native port

function Envoie(message)
{
    if (!etat.port) return false;
    try {
        etat.port.postMessage(message);
        return true;
    } catch (e) {
        etat.erreur = String(e && e.message ? e.message : e);
        return false;
    }
}

function Fonction(nom, ...args)
{
    return Envoie({fonction: nom, arguments: args});
}

function Connecte()
{
    if (etat.port) return true;
    let port;
    try {
        port = api.runtime.connectNative(kNomNatif);
    } catch (e) {
        etat.erreur = String(e && e.message ? e.message : e);
        return false;
    }
    etat.port = port;
    etat.natif = true;
    etat.erreur = '';
    port.onMessage.addListener((message) => {
        // The mail functions' answers end a wait at once, out of the
        // requests' queue (a request may be waiting on the check).
        if (message && message.message === 'resultat') return RecoisResultat(message);
        etat.file = etat.file.then(() => TraiteNatif(message)).catch(() => {});
    });
    port.onDisconnect.addListener(() => {
        const err = api.runtime.lastError || port.error;
        etat.erreur = err && err.message ? err.message : 'le programme natif s’est arrêté';
        etat.port = null;
        etat.natif = false;
        for (const a of etat.attentes.splice(0)) a.resous(null);
    });
    if (!kComposant) Fonction('InitialiseInterfaceProxy_c', kCourriel ? 'courrielleur' : 'navigateur');
    Fonction('DonneEtat');
    if (kCourriel) {
        Resultat('DonneSiUlvaniActif_c').then((v) => {
            etat.surveille = v !== null && v !== 0;
        });
    }
    return true;
}

// ---- The mail functions' answers

function RecoisResultat(message)
{
    const i = etat.attentes.findIndex((a) => a.fonction === message.fonction);
    if (i < 0) return;
    const [attente] = etat.attentes.splice(i, 1);
    attente.resous(Number.isInteger(message.valeur) ? message.valeur : null);
}

// Calls a mail function and waits for its answer (at most `attente` ms):
// the integer, or null without one.
function Resultat(nom, args = [], attente = 30000)
{
    return new Promise((resous) => {
        const entree = {fonction: nom, resous: null};
        const minuterie = setTimeout(() => {
            const i = etat.attentes.indexOf(entree);
            if (i >= 0) etat.attentes.splice(i, 1);
            resous(null);
        }, attente);
        entree.resous = (v) => {
            clearTimeout(minuterie);
            resous(v);
        };
        etat.attentes.push(entree);
        if (!Fonction(nom, ...args)) entree.resous(null);
    });
}

async function RafraichisTexteRepris()
{
    const v = await Resultat('DonneSiTexteReprisExclus_c');
    if (v !== null) etat.exclutRepris = v !== 0;
    return etat.exclutRepris;
}

async function TraiteNatif(message)
{
    if (message === null || typeof message !== 'object' || typeof message.message !== 'string') return;
    const code = message.message;
    etat.requetes++;
    if (code === 'menu') {
        const elements = MenuElvorin.Valide(message.elements);
        if (elements) {
            etat.elements = elements;
            await ConstruisMenu();
        }
        return;
    }
    if (code === 'etat') {
        etat.version = typeof message.version === 'string' ? message.version.slice(0, 32) : '';
        etat.application = message.application === true;
        return;
    }
    if (code === 'resultat') return RecoisResultat(message);
    if (code === 'echecOutil') {
        // The tool did not open on the window (no editor there, or the
        // application missing or too old): its editor is forgotten, and the
        // next tool opens it again.
        if (typeof message.fenetre === 'string') Oublie(message.fenetre);
        return;
    }
    if (code === '_d6u') return;  // the editor is opened before the request goes
    const numero = Number.isSafeInteger(message.numero) ? message.numero : null;
    let id = etat.courant;
    if (typeof message.fenetre === 'string' && etat.texteurs.has(message.fenetre))
        id = message.fenetre;
    else if (typeof message.ID === 'string' && etat.texteurs.has(message.ID))
        id = message.ID;
    else if (numero !== null)
        id = null;  // a numbered request names its window: no other one answers it
    const texteur = id ? etat.texteurs.get(id) : null;
    if (code === '_d7o' && texteur) await RetourneAuTexte(texteur);
    let reponse = ReponsesElvorin.Morte(code);
    if (texteur) {
        try {
            const requete = kCourriel ? Object.assign({}, message, {exclutRepris: etat.exclutRepris}) : message;
            const r = await api.tabs.sendMessage(texteur.tab, {sorte: 'requete', requete}, {frameId: texteur.frame});
            if (r && typeof r === 'object' && typeof r.fonction === 'string')
                reponse = r;
            else if (r === null)
                reponse = null;
        } catch (e) {
            // The frame is gone: the editor with it.
            Oublie(id);
        }
    }
    if (numero !== null) {
        // An opening with no editor to open fails; any other request is
        // acknowledged.
        const defaut = ReponsesElvorin.Entier(code === '_d58' ? ReponsesElvorin.kSansEditeur : 0);
        reponse = Object.assign({}, reponse || defaut, {numero});
    }
    if (reponse) Envoie(reponse);
}

async function RetourneAuTexte(texteur)
{
    try {
        const onglet = await api.tabs.update(texteur.tab, {active: true});
        if (onglet && api.windows) await api.windows.update(onglet.windowId, {focused: true});
    } catch (e) {
        // A tab closed meanwhile: its editor answers as gone.
    }
}

// ---- Editors

function Identifiant(tab, frame)
{
    return kLettre + '-' + tab + '-' + frame;
}

function Oublie(id)
{
    const verifiee = etat.verifiees.delete(id);
    if (!etat.texteurs.has(id) && !verifiee) return;
    etat.texteurs.delete(id);
    if (etat.courant === id) etat.courant = null;
    if (kComposant) Fonction('Desinitialise', '', id, null);
    if (kCourriel && etat.port) {
        // The mail record of that window is dropped.
        Fonction('InitialiseTitreEtID_c', '', id);
        Fonction('Desinitialise_c');
    }
}

function OublieOnglet(tab)
{
    for (const [id, t] of [...etat.texteurs])
        if (t.tab === tab) Oublie(id);
    if (kCourriel) Oublie(Identifiant(tab, 0));
}

async function LanceOutil(tab, frame, code)
{
    // «C1», the automatic mail corrector, is opened by the check only.
    const outil = kCourriel && code === 'C1' ? 'CorrecteurAutomatiqueCourriel' : MenuElvorin.kCommandes[code];
    if (!outil || typeof tab !== 'number' || tab < 0) return false;
    frame = typeof frame === 'number' && frame >= 0 ? frame : 0;
    const id = Identifiant(tab, frame);
    if (kCourriel) await RafraichisTexteRepris();
    let ouverture;
    try {
        ouverture = await api.tabs.sendMessage(
            tab, {sorte: 'ouvre', outil, identifiant: id, exclutRepris: etat.exclutRepris}, {frameId: frame});
    } catch (e) {
        return false;  // no content script in that frame (a browser page)
    }
    if (!ouverture || ouverture.ouvert !== true) return false;
    const titre = typeof ouverture.titre === 'string' ? ouverture.titre : '';
    etat.texteurs.set(id, {tab, frame, titre});
    etat.courant = id;
    if (!Connecte()) return false;
    // The window's road: title, window, host object (none in a browser),
    // tool name; the native side then asks the content script to open the
    // editor ("_d58"), which it finds open.
    if (kComposant) return Fonction('LanceOutilSurFenetre', titre, id, null, outil);
    return (
        Fonction('InitialiseLanceOutil_c', outil) && Fonction('InitialiseTitreEtID_c', titre, id) &&
        Fonction('LanceOutil_c', code));
}

// ---- The context menu

async function ConstruisMenu()
{
    await menus.removeAll();
    for (const e of MenuElvorin.Entrees(etat.elements)) {
        const proprietes = {id: e.id, title: e.title, contexts: ['editable', 'selection']};
        if (e.parentId) proprietes.parentId = e.parentId;
        menus.create(proprietes, () => void api.runtime.lastError);
    }
}

// A tool chosen in the context menu, on the frame that was clicked; true
// when its request went.
function MenuChoisi(info, tab)
{
    const code = MenuElvorin.CodeDeEntree(info && info.menuItemId);
    if (!code || !tab) return Promise.resolve(false);
    return LanceOutil(tab.id, info.frameId, code);
}

menus.onClicked.addListener(MenuChoisi);

// ---- The check before sending (the mail client)

// The compose window's answer for a send: {cancel: true} stops it.
async function VerifieAvantEnvoi(tab, details)
{
    if (!etat.surveille || !tab || typeof tab.id !== 'number') return {};
    if (!Connecte()) return {};
    const exclutRepris = await RafraichisTexteRepris();
    let texte = null;
    try {
        const r = await api.tabs.sendMessage(tab.id, {sorte: 'courriel', exclutRepris});
        texte = r && typeof r.texte === 'string' ? r.texte : null;
    } catch (e) {
        texte = null;
    }
    if (texte === null || texte.length > kTailleMaxCourriel) {
        console.error('Elvorin : le message n’a pas pu être lu ; il part sans vérification.');
        return {};
    }
    let pieces = 0;
    try {
        pieces = (await messenger.compose.listAttachments(tab.id)).length;
    } catch (e) {
        pieces = 0;
    }
    const id = Identifiant(tab.id, 0);
    const sujet = details && typeof details.subject === 'string' ? details.subject : '';
    Fonction('InitialiseTitreEtID_c', sujet, id);
    etat.verifiees.add(id);
    const sorte = await Resultat('DonneSorteIntervention_c', [texte, pieces], kAttenteVerification);
    if (sorte === null) {
        console.error('Elvorin : la vérification n’a pas répondu ; le message part.');
        return {};
    }
    if (sorte === 2) LanceOutil(tab.id, 0, 'C1');
    return sorte === 1 || sorte === 2 ? {cancel: true} : {};
}

// One check at a time: the native side's mail identifier is the one its
// last InitialiseTitreEtID_c set, and its alerts are modal.
let verificationEnCours = Promise.resolve();
function VerifieUneFois(tab, details)
{
    const suivante = verificationEnCours.then(() => VerifieAvantEnvoi(tab, details)).catch(() => ({}));
    verificationEnCours = suivante;
    return suivante;
}

if (kCourriel) {
    messenger.compose.onBeforeSend.addListener(VerifieUneFois);
    messenger.composeScripts
        .register({
            js: [
                {file: 'reponses.js'}, {file: 'contenu/champs.js'}, {file: 'contenu/texteur.js'},
                {file: 'contenu/module.js'}, {file: 'contenu/courriel.js'}, {file: 'contenu/contenu.js'}
            ],
        })
        .catch((e) => console.error('Elvorin : ' + e));
}

// ---- The content scripts' and the options page's messages

api.runtime.onMessage.addListener((message, sender, repondre) => {
    if (!message || typeof message !== 'object' || sender.id !== api.runtime.id) return false;
    if (message.sorte === 'raccourci' && sender.tab) {
        LanceOutil(sender.tab.id, sender.frameId, 'C0').then((ok) => repondre({lance: ok}));
        return true;
    }
    if (message.sorte === 'etat') {
        if (!etat.port) Connecte();
        repondre({
            natif: etat.natif,
            nomNatif: kNomNatif,
            erreur: etat.erreur,
            version: etat.version,
            application: etat.application,
            outils: etat.elements.map((e) => ({niveau: e.niveau, nom: e.nom, code: e.code, groupe: e.groupe})),
            raccourci: 'Alt+Maj+C',
            texteurs: etat.texteurs.size,
        });
        return false;
    }
    if (message.sorte === 'lance' && typeof message.code === 'string') {
        // The options page's tools: on the active tab's top frame.
        api.tabs.query({active: true, lastFocusedWindow: true}).then((onglets) => {
            const onglet = onglets.find((o) => o.id !== (sender.tab && sender.tab.id));
            if (!onglet) return repondre({lance: false});
            LanceOutil(onglet.id, 0, message.code).then((ok) => repondre({lance: ok}));
        });
        return true;
    }
    return false;
});

api.tabs.onRemoved.addListener((tab) => OublieOnglet(tab));
api.tabs.onUpdated.addListener((tab, changement) => {
    if (changement.url !== undefined || changement.status === 'loading') OublieOnglet(tab);
});

ConstruisMenu();
Connecte();
