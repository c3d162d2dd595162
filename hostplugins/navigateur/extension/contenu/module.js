// The editor of an editing host: the whole tree under a root read as one
// flat text with fixed positions.
//
// Each node gives its own text: a text node its value, where a line feed
// followed by 10, 8, 6 or 4 spaces (a host's indentation) becomes a space
// and as many 0x1D, then every other carriage return or line feed a space,
// so its length never changes; «P» gives "\r\n\r\n", «BR» and «LI» "\r\n",
// a left-out node "\r\n" (its descendants unread), any other element
// nothing. Positions are UTF-16 units of the pre-order concatenation.
//
// ModuleElvorinMozilla is abstract: a subclass finds the root
// (TrouveRacine) and says which nodes are left out (EstNoeudSaute).
// HoteEditable's root is the focused editing host (the top one of nested
// hosts), and it leaves nothing out.
//
// The walks are loops. A text above the size limit, a root or a node of
// the captured selection that left the document, make the editor dead.
// Positions from the native side are checked against the last
// synchronisation's text (its end moved by each correction): a negative,
// reversed or out-of-range request gives the operation's default and
// writes nothing. A word replacement after a selection whose start fell on
// an element starts just after that element (never at the root, which
// would delete the text before the range).
'use strict';

var ModuleElvorinMozilla = class ModuleElvorinMozilla {
    constructor()
    {
        this.maFenetre = null;
        this.monObjetHote = null;
        this.monDocument = null;
        this.maRacine = null;
        this.monIntervalleRacine = null;
        this.maSelection = null;
        this.monNoeudDebut = null;
        this.monNoeudFin = null;
        this.monDecalageDebut = 0;
        this.monDecalageFin = 0;
        // Whether monDecalageDebut is a text offset of the walk (after
        // SelectionneIntervalle) rather than a boundary point's offset.
        this.monDebutLocalise = false;
        this.monIntervalleSelection = null;
        this.monPointDebut = null;
        this.monPointFin = null;
        this.monDebutSel = 0;
        this.maFinSel = 0;
        this.maFinDoc = 0;
        this.monTexte = '';
        this.monTitre = '';
        this.monEstVivant = false;
        this.monSynchronise = false;
    }

    // ---- Hooks of a subclass

    EstNoeudSaute(noeud) { return false; }

    TrouveRacine() { throw new Error('TrouveRacine: à définir'); }

    ApresLectureTexte(texte) { return texte; }

    // ---- Initialisation and the selection

    Initialise(titre, fenetre, objetHote)
    {
        this.monTitre = String(titre);
        this.maFenetre = fenetre;
        this.monObjetHote = objetHote || null;
        try {
            this.monDocument = fenetre.document;
            this.maRacine = null;
            if (!this.TrouveRacine()) return 0;
            const r = this.monDocument.createRange();
            r.setStart(this.maRacine, 0);
            r.setEndAfter(this.maRacine);
            this.monIntervalleRacine = r;
            this.monEstVivant = true;
        } catch (e) {
            this.monEstVivant = false;
        }
        return 0;
    }

    CaptureSelection()
    {
        if (!this.maFenetre) return false;
        this.monNoeudDebut = this.monNoeudFin = null;
        this.monDecalageDebut = this.monDecalageFin = 0;
        this.monDebutLocalise = false;
        const s = this.maFenetre.getSelection();
        this.maSelection = s;
        let r = s && s.rangeCount > 0 ? s.getRangeAt(0).cloneRange() : null;
        if (!r) {
            r = this.monIntervalleRacine.cloneRange();
            r.collapse(true);
        }
        this.monIntervalleSelection = r;
        this.monPointDebut = NoeudsElvorin.Point(r, true);
        this.monNoeudDebut = r.startContainer;
        this.monDecalageDebut = this.monPointDebut.endOffset;
        this.monPointFin = NoeudsElvorin.Point(r, false);
        this.monNoeudFin = r.endContainer;
        this.monDecalageFin = this.monPointFin.endOffset;
        return true;
    }

    // ---- The walk

    TexteDuNoeud(noeud)
    {
        if (noeud.nodeType === 3) {
            let t = String(noeud.nodeValue);
            // Most text nodes hold no line end: nothing to replace.
            if (t.indexOf('\n') < 0 && t.indexOf('\r') < 0) return t;
            for (const n of [10, 8, 6, 4]) {
                t = t.split(
                         '\n' +
                         ' '.repeat(n))
                        .join(
                            ' ' +
                            '\u001D'.repeat(n));
            }
            return NoeudsElvorin.SansRetours(t);
        }
        if (noeud.nodeType !== 1) return '';
        if (this.EstNoeudSaute(noeud)) return '\r\n';
        return NoeudsElvorin.TexteSaut(noeud) || '';
    }

    // The nodes whose span can hold a point (C, o): C and its ancestors,
    // and the children of C on each side of o. Any other node's span lies
    // wholly before or after it, so the walk compares only these (a
    // comparison costs the depth of the tree).
    static Candidats(point)
    {
        const c = point.endContainer;
        const o = point.endOffset;
        const ensemble = new Set();
        for (let n = c; n; n = n.parentNode) ensemble.add(n);
        if (c.nodeType !== 3 && c.childNodes) {
            if (o > 0 && c.childNodes[o - 1]) ensemble.add(c.childNodes[o - 1]);
            if (c.childNodes[o]) ensemble.add(c.childNodes[o]);
        }
        return ensemble;
    }

    // Whether a collapsed point lies within a node, and its offset there.
    PointDansNoeud(noeud, point, candidats)
    {
        if (candidats && !candidats.has(noeud)) return null;
        try {
            const r = this.monDocument.createRange();
            r.selectNode(noeud);
            const debut = r.compareBoundaryPoints(Range.START_TO_START, point);
            const fin = r.compareBoundaryPoints(Range.END_TO_END, point);
            if (debut > 0 || fin < 0) return null;
            return debut === 0 && fin > 0 ? 0 : point.endOffset;
        } catch (e) {
            return null;
        }
    }

    // The whole text from the root, setting the selection's positions; a
    // pre-order walk kept on a stack of its own.
    LisTexte()
    {
        const morceaux = [];
        let position = 0;
        const candidatsDebut = ModuleElvorinMozilla.Candidats(this.monPointDebut);
        const candidatsFin = ModuleElvorinMozilla.Candidats(this.monPointFin);
        // Down through first children, along next siblings, up through
        // parents; a node's state lives on `cadres` from its visit to the
        // end of its descendants.
        const cadres = [];
        const racine = this.maRacine;
        let n = racine;
        for (;;) {
            const cadre = {finIci: false, enfantAFin: false, enAttente: false, debutVu: 0, finVue: 0};
            const d = this.PointDansNoeud(n, this.monPointDebut, candidatsDebut);
            if (d !== null) this.monDebutSel = position + d;
            cadre.debutVu = this.monDebutSel;
            const f = this.PointDansNoeud(n, this.monPointFin, candidatsFin);
            if (f !== null) {
                this.maFinSel = position + f;
                cadre.finIci = true;
                cadre.finVue = this.maFinSel;
                if (n.nodeType !== 3) cadre.enAttente = true;
            }
            const t = this.TexteDuNoeud(n);
            if (t.length > 0) {
                morceaux.push(t);
                position += t.length;
                if (position > NoeudsElvorin.kTailleMax) throw new RangeError('texte trop long');
            }
            cadres.push(cadre);
            if (n.firstChild && !this.EstNoeudSaute(n)) {
                n = n.firstChild;
                continue;
            }
            // The node and its ancestors whose last child it ends.
            for (;;) {
                const fini = cadres.pop();
                if (fini.enAttente && !fini.enfantAFin && fini.finVue !== fini.debutVu) this.maFinSel = position;
                const parent = cadres[cadres.length - 1];
                if (parent && (fini.finIci || fini.enfantAFin)) parent.enfantAFin = true;
                if (n === racine) break;
                if (n.nextSibling) break;
                n = n.parentNode;
            }
            if (n === racine) break;
            n = n.nextSibling;
        }
        this.maFinDoc = position;
        return morceaux.join('');
    }

    // Where two positions fall: {debutNoeud, debutDecalage, finNoeud,
    // finDecalage, place, texte}, the text between them collected.
    LocaliseIntervalle(debut, fin)
    {
        const res = {debutNoeud: null, debutDecalage: 0, finNoeud: null, finDecalage: 0, place: false, texte: ''};
        const morceaux = [];
        let p = 0;
        const racine = this.maRacine;
        let n = racine;
        for (;;) {
            const propre = this.TexteDuNoeud(n);
            const l = propre.length;
            let c = 0;
            const texte = n.nodeType === 3;
            if (p <= debut && debut <= p + l) {
                res.debutNoeud = n;
                res.debutDecalage = texte ? debut - p : l;
                c = res.debutDecalage;
            }
            if (p <= fin && fin <= p + l) {
                res.finNoeud = n;
                res.finDecalage = texte ? fin - p : 0;
                res.place = true;
            }
            if (debut < p + l) morceaux.push(propre.slice(c, Math.min(l, fin - p)));
            p += l;
            if (res.place) break;
            if (n.firstChild && !this.EstNoeudSaute(n)) {
                n = n.firstChild;
                continue;
            }
            while (n !== racine && !n.nextSibling) n = n.parentNode;
            if (n === racine) break;
            n = n.nextSibling;
        }
        res.texte = morceaux.join('');
        return res;
    }

    // ---- The text server's operations

    EstEnPlace() { return !!this.maRacine && this.maRacine.isConnected; }

    SynchronisePositions()
    {
        this.monDebutSel = this.maFinSel = this.maFinDoc = 0;
        try {
            if (!this.maRacine || !this.maRacine.isConnected || !this.CaptureSelection()) {
                this.monEstVivant = false;
                return;
            }
            this.monTexte = this.ApresLectureTexte(this.LisTexte());
            this.monSynchronise = true;
        } catch (e) {
            this.monTexte = '';
            this.monDebutSel = this.maFinSel = this.maFinDoc = 0;
            this.monEstVivant = false;
        }
    }

    EstIntervalle(debut, fin)
    {
        return (
            this.monSynchronise && Number.isInteger(debut) && Number.isInteger(fin) && debut >= 0 && debut <= fin &&
            fin <= this.maFinDoc);
    }

    DonneBloc(debut, fin)
    {
        if (!Number.isInteger(debut) || !Number.isInteger(fin) || debut < 0 || fin < debut) return '';
        if (fin > this.monTexte.length) return '';
        return this.monTexte.substr(debut, fin - debut);
    }

    DonneTexteSelectionnay()
    {
        if (!this.monEstVivant || !this.monSynchronise) return '';
        try {
            return this.ApresLectureTexte(this.LocaliseIntervalle(this.monDebutSel, this.maFinSel).texte);
        } catch (e) {
            return '';
        }
    }

    PeutCorriger(debut, fin, texte)
    {
        if (!this.EstIntervalle(debut, fin) || !this.EstEnPlace()) return false;
        if (texte.length < fin - debut) return false;
        return this.LocaliseIntervalle(debut, fin).texte === texte.slice(0, fin - debut);
    }

    // A range's start for a located node: in a text node at its offset;
    // else just after the element (the root: its start).
    PoseDebut(r, noeud, decalage, localise)
    {
        if (noeud.nodeType === 3)
            r.setStart(noeud, decalage);
        else if (noeud === this.maRacine)
            r.setStart(noeud, 0);
        else if (localise)
            r.setStartAfter(noeud);
        else
            r.setStart(noeud, decalage);
    }

    SelectionneIntervalle(debut, fin)
    {
        if (!this.EstIntervalle(debut, fin) || !this.EstEnPlace()) return false;
        this.monDebutSel = debut;
        this.maFinSel = fin;
        const l = this.LocaliseIntervalle(debut, fin);
        this.monNoeudDebut = l.debutNoeud;
        this.monDecalageDebut = l.debutDecalage;
        this.monNoeudFin = l.finNoeud;
        this.monDecalageFin = l.finDecalage;
        this.monDebutLocalise = true;
        if (!l.place || !l.debutNoeud) return false;
        const r = this.monIntervalleRacine.cloneRange();
        this.PoseDebut(r, l.debutNoeud, l.debutDecalage, true);
        if (l.finNoeud.nodeType === 3)
            r.setEnd(l.finNoeud, l.finDecalage);
        else if (l.finNoeud === this.maRacine)
            r.setEnd(l.finNoeud, l.finNoeud.childNodes.length);
        else
            r.setEndBefore(l.finNoeud);
        const s = this.maFenetre.getSelection();
        if (s) {
            s.removeAllRanges();
            s.addRange(r);
        }
        return true;
    }

    SelectionneApresRemplace(n)
    {
        if (!Number.isInteger(n) || n < 0) return false;
        return this.SelectionneIntervalle(this.monDebutSel, this.monDebutSel + n);
    }

    CorrigeDansTexteur(debut, fin, texte)
    {
        if (!this.EstIntervalle(debut, fin) || !this.EstEnPlace()) return false;
        const l = this.LocaliseIntervalle(debut, fin);
        if (!l.place || !l.debutNoeud || l.finNoeud.nodeType !== 3) return false;
        const r = this.monIntervalleRacine.cloneRange();
        this.PoseDebut(r, l.debutNoeud, l.debutDecalage, true);
        r.setEnd(l.finNoeud, l.finDecalage);
        try {
            l.finNoeud.insertData(l.finDecalage, texte);
        } catch (e) {
            return false;
        }
        r.deleteContents();
        this.maFinDoc += texte.length + debut - fin;
        return true;
    }

    RemplaceMot(texte)
    {
        if (!this.EstEnPlace() || !this.monNoeudDebut || !this.monNoeudFin) return false;
        if (!this.monNoeudDebut.isConnected || !this.monNoeudFin.isConnected || this.monNoeudFin.nodeType !== 3)
            return false;
        const mot = String(texte).replace(/\uFF92/g, '\'');
        const r = this.monIntervalleRacine.cloneRange();
        try {
            this.PoseDebut(r, this.monNoeudDebut, this.monDecalageDebut, this.monDebutLocalise);
            r.setEnd(this.monNoeudFin, this.monDecalageFin);
            this.monNoeudFin.insertData(this.monDecalageFin, mot);
        } catch (e) {
            return false;
        }
        r.deleteContents();
        return true;
    }

    DonneRetourDeCharriot() { return '\r\n'; }

    DocEstMort()
    {
        if (this.monEstVivant && !this.EstEnPlace()) this.monEstVivant = false;
        return !this.monEstVivant;
    }

    // The whole-host editor serves every tool alike.
    EstParti() { return this.DocEstMort(); }

    DonnePosFinBoite() { return this.maFinDoc; }

    PermetsRetourDeCharriot() { return false; }

    RompsLienTexteur() { this.monEstVivant = false; }

    RompsLienCorrecteur() {}

    RetourneAuTexteur()
    {
        try {
            if (this.maRacine && typeof this.maRacine.focus === 'function') this.maRacine.focus();
        } catch (e) {
            // A host gone.
        }
    }

    DonneTexteDoc() { return this.monTexte; }

    DonneFinDoc() { return this.maFinDoc; }
};

// The focused editing host of a page, read whole.
var HoteEditable = class HoteEditable extends ModuleElvorinMozilla {
    // The top editing host around the focused element, or null.
    static HoteFocalise(document)
    {
        let n = document.activeElement;
        if (!n || !n.isContentEditable) return null;
        while (n.parentElement && n.parentElement.isContentEditable) n = n.parentElement;
        return n;
    }

    TrouveRacine()
    {
        this.maRacine = HoteEditable.HoteFocalise(this.monDocument);
        return this.maRacine !== null;
    }
};
