// The editor of a page: its selection, or its visible form fields.
//
// With page text selected (in the frame the tool was chosen in or in one of
// its same-origin frames, the first found depth first), the text is the
// selection: a working range, read between two boundary points by a
// document-order walk over the nodes that bear text (text nodes and the
// line-break elements «P», «BR», «LI», which read "\r\n\r\n", "\r\n",
// "\r\n"); position 0 is the selection's start. Without selected text and
// with visible fields, the text is the fields' (ChampsDeSaisie), line
// breaks are "\n" and allowed, and a field's end is a box end. Otherwise
// the working range is the collapsed selection and both positions are 0.
//
// The walks are loops (a page nested 10,000 deep reads without exhausting
// the script's stack). A start that falls on an element at a child index
// is read from that child: the text before it is not part of the range.
// A node of the working range that left the document makes the editor
// dead, and so does another page title (the page changed under it).
//
// Positions and ranges from the native side are checked against the text
// of the last synchronisation (its length moved by each correction's
// difference): a negative, reversed or out-of-range request gives the
// operation's default and changes nothing. A correction of an empty range
// inserts its text there (the corrector's missing space or comma); a word
// replacement on an empty selection writes nothing.
'use strict';

var NoeudsElvorin = (function() {
    const kSautsDeLigne = {P: '\r\n\r\n', BR: '\r\n', LI: '\r\n'};
    // The longest text read: beyond it the document is taken as gone.
    const kTailleMax = 8 * 1024 * 1024;

    function TexteSaut(noeud)
    {
        if (!noeud || noeud.nodeType !== 1) return null;
        const nom = String(noeud.nodeName).slice(0, 31);
        return Object.prototype.hasOwnProperty.call(kSautsDeLigne, nom) ? kSautsDeLigne[nom] : null;
    }

    function EstTexte(noeud)
    {
        return !!noeud && noeud.nodeType === 3;
    }

    function SansRetours(texte)
    {
        return texte.replace(/[\r\n]/g, ' ');
    }

    // A collapsed range at a boundary point of a range.
    function Point(intervalle, auDebut)
    {
        const p = intervalle.cloneRange();
        p.collapse(auDebut);
        return p;
    }

    return {kSautsDeLigne, kTailleMax, TexteSaut, EstTexte, SansRetours, Point};
})();

var TexteurElvorinMozilla = class TexteurElvorinMozilla {
    constructor()
    {
        this.maSelection = null;
        this.monNoeudDebut = null;
        this.monNoeudFin = null;
        this.monDecalageDebut = 0;
        this.monDecalageFin = 0;
        this.monIntervalleSelection = null;
        this.monPointDebut = null;
        this.monPointFin = null;
        this.monIntervalleTravail = null;
        this.monDebutTravail = null;
        this.maFinTravail = null;
        this.monNoeudDebutTravail = null;
        this.monNoeudFinTravail = null;
        this.monDecalageDebutTravail = 0;
        this.maFenetre = null;
        this.monTitre = 'Titre non initialisé';
        this.monTitrePage = '';
        this.maSorteHote = 0;
        this.mesChampsDeSaisie = null;
        this.monPourCorrecteur = false;
        this.monPourOutils = false;
        this.monDebutDansTexte = true;
        this.monDebutSel = 0;
        this.maFinSel = 0;
        this.maFenetreCle = null;
        this.monOutil = '';
        // The length of the text of the last synchronisation, moved by each
        // correction; -1 before the first.
        this.maLongueur = -1;
    }

    EstVivant() { return this.monPourCorrecteur || this.monPourOutils; }

    Tue()
    {
        this.monPourCorrecteur = false;
        this.monPourOutils = false;
    }

    // ---- Nodes that bear text

    // Whether a node lies past a collapsed end point.
    static EstApres(noeud, fin)
    {
        try {
            return fin.comparePoint(noeud, 0) > 0;
        } catch (e) {
            return true;
        }
    }

    static PorteTexte(noeud, fin)
    {
        if (!noeud || TexteurElvorinMozilla.EstApres(noeud, fin)) return false;
        return noeud.nodeType === 3 || NoeudsElvorin.TexteSaut(noeud) !== null;
    }

    // The next node in document order that bears text, bounded by the end
    // point; null past it or at the top.
    static NoeudSuivant(noeud, fin)
    {
        let n = noeud;
        for (;;) {
            if (n.firstChild) {
                n = n.firstChild;
            } else {
                while (n && !n.nextSibling) n = n.parentNode;
                if (!n) return null;
                n = n.nextSibling;
            }
            if (TexteurElvorinMozilla.EstApres(n, fin)) return null;
            if (TexteurElvorinMozilla.PorteTexte(n, fin)) return n;
        }
    }

    // Where a walk starts for a boundary point (node, offset): a text node
    // at its offset; an element at a child index, from that child; an
    // element at its end, from its last descendant, not counted.
    static DebutEffectif(noeud, decalage, compte)
    {
        if (!noeud || noeud.nodeType === 3) return {noeud, decalage, compte};
        const enfants = noeud.childNodes;
        if (decalage < enfants.length) return {noeud: enfants[decalage], decalage: 0, compte: true};
        if (decalage === 0) return {noeud, decalage: 0, compte};
        let n = enfants[enfants.length - 1];
        while (n.lastChild) n = n.lastChild;
        return {noeud: n, decalage: n.nodeType === 3 ? n.data.length : 0, compte: false};
    }

    // Where a walk from a start node starts: at the point's offset when the
    // node is the point's container, else the node itself (a range that
    // starts just after an element).
    static Depart(noeud, point, compte)
    {
        if (noeud === point.startContainer)
            return TexteurElvorinMozilla.DebutEffectif(noeud, point.startOffset, compte);
        return {noeud, decalage: 0, compte};
    }

    // The pieces of text from a start ({noeud, decalage, compte}) to an end
    // point: {noeud, debut, texte} (debut: the offset in the node of the
    // piece's first unit).
    static * Morceaux(depart, pointFin)
    {
        const finNoeud = pointFin.endContainer;
        const finDecalage = pointFin.endOffset;
        let n = depart.noeud;
        if (!n) return;
        if (depart.compte && TexteurElvorinMozilla.PorteTexte(n, pointFin)) {
            if (n.nodeType === 3) {
                const bout = n === finNoeud ? Math.min(finDecalage, n.data.length) : n.data.length;
                if (depart.decalage <= bout)
                    yield {noeud: n, debut: depart.decalage, texte: n.data.slice(depart.decalage, bout)};
            } else {
                yield {noeud: n, debut: 0, texte: NoeudsElvorin.TexteSaut(n)};
            }
        }
        while ((n = TexteurElvorinMozilla.NoeudSuivant(n, pointFin)) !== null) {
            if (n.nodeType === 3) {
                yield {noeud: n, debut: 0, texte: n === finNoeud ? n.data.slice(0, finDecalage) : n.data};
            } else {
                yield {noeud: n, debut: 0, texte: NoeudsElvorin.TexteSaut(n)};
            }
        }
    }

    TexteEntre(pointDebut, pointFin, noeudDebut, compteDebut)
    {
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.DonneTexte();
        let texte = '';
        const depart = TexteurElvorinMozilla.Depart(noeudDebut, pointDebut, compteDebut);
        for (const m of TexteurElvorinMozilla.Morceaux(depart, pointFin)) {
            texte += m.noeud.nodeType === 3 ? NoeudsElvorin.SansRetours(m.texte) : m.texte;
            if (texte.length > NoeudsElvorin.kTailleMax) throw new RangeError('texte trop long');
        }
        return texte;
    }

    // The place n units on from (node, offset), bounded by the end point:
    // {noeud, decalage}, or null when the text ends before.
    static LocalisePosition(noeud, decalage, n, pointFin)
    {
        if (n < 0) return null;
        let reste = n;
        const depart = TexteurElvorinMozilla.DebutEffectif(noeud, decalage, true);
        for (const m of TexteurElvorinMozilla.Morceaux(depart, pointFin)) {
            const l = m.texte.length;
            if (l >= reste)
                return m.noeud.nodeType === 3 ? {noeud: m.noeud, decalage: m.debut + reste} :
                                                {noeud: m.noeud, decalage: 0};
            reste -= l;
        }
        if (reste === 0) return {noeud: pointFin.endContainer, decalage: pointFin.endOffset};
        return null;
    }

    // ---- Opening

    static SelectionAvecTexte(fenetre)
    {
        try {
            const document = fenetre.document;
            const actif = document.activeElement;
            // The selection inside a focused field is the field's, not the page's.
            if (actif && (actif.nodeName === 'TEXTAREA' || actif.nodeName === 'INPUT')) return false;
            const s = fenetre.getSelection();
            return !!s && !s.isCollapsed && s.rangeCount > 0 && s.toString() !== '';
        } catch (e) {
            return false;
        }
    }

    // The window, or one of its frames depth first, whose selection holds
    // text; null when none does.
    static FenetreAvecSelection(fenetre)
    {
        const pile = [fenetre];
        let vues = 0;
        while (pile.length > 0 && vues++ < 256) {
            const f = pile.pop();
            if (TexteurElvorinMozilla.SelectionAvecTexte(f)) return f;
            let cadres = [];
            try {
                cadres = Array.from({length: f.frames.length}, (_, i) => f.frames[i]);
                // Reaching a frame of another origin's document throws: left out.
                cadres = cadres.filter((c) => {
                    try {
                        return !!c.document;
                    } catch (e) {
                        return false;
                    }
                });
            } catch (e) {
                cadres = [];
            }
            for (let i = cadres.length - 1; i >= 0; i--) pile.push(cadres[i]);
        }
        return null;
    }

    static TitrePage(document)
    {
        try {
            const tete = document.getElementsByTagName('head')[0];
            if (!tete) return '';
            for (const enfant of Array.from(tete.children)) {
                if (enfant.nodeName === 'TITLE') return enfant.firstChild ? String(enfant.firstChild.nodeValue) : '';
            }
        } catch (e) {
            return '';
        }
        return '';
    }

    // Opens the editor on a window for a tool; 0 when opened (or already
    // open for the corrector), else an error code.
    OuvreTexteur(titre, fenetre, outil)
    {
        this.monOutil = String(outil);
        this.maSorteHote = 2;
        if (this.DocEstMort() || this.monTitre !== titre) this.Tue();
        if (this.monPourCorrecteur) return 0;
        this.maFenetreCle = fenetre;
        this.monTitre = titre;
        this.maFenetre = TexteurElvorinMozilla.FenetreAvecSelection(fenetre) || fenetre;
        const selection = this.maFenetre.getSelection();
        if (!selection) return 0x8000ffff;
        this.maSelection = selection;
        const document = this.maFenetre.document;
        this.monIntervalleTravail = selection.rangeCount > 0 ? selection.getRangeAt(0).cloneRange() : null;
        const texteSelection = TexteurElvorinMozilla.SelectionAvecTexte(this.maFenetre) ? selection.toString() : '';
        this.monTitrePage = TexteurElvorinMozilla.TitrePage(document);
        this.mesChampsDeSaisie = null;
        if (texteSelection === '') {
            const champs = new ChampsDeSaisie(fenetre);
            if (!champs.EstVide()) this.mesChampsDeSaisie = champs;
        }
        if (!this.mesChampsDeSaisie) {
            if (!this.monIntervalleTravail || texteSelection === '') {
                const r = document.createRange();
                r.setStart(document, 0);
                r.collapse(true);
                this.monIntervalleTravail = r;
            }
            // The working points are taken for every tool (the other tools read
            // the selection through them too).
            this.PrendsPointsTravail(document);
        }
        if (this.monOutil.includes('Correcteur'))
            this.monPourCorrecteur = true;
        else
            this.monPourOutils = true;
        this.maLongueur = -1;
        return 0;
    }

    PrendsPointsTravail(document)
    {
        let travail = this.monIntervalleTravail;
        const debut = travail.startContainer;
        if (debut && String(debut.nodeName).slice(0, 255) === 'BODY') {
            // A range starting in the body is narrowed to the nodes that bear
            // text (the selection with it).
            const fin = NoeudsElvorin.Point(travail, false);
            let premier = null;
            let dernier = null;
            const depart = TexteurElvorinMozilla.DebutEffectif(debut, travail.startOffset, true);
            for (const m of TexteurElvorinMozilla.Morceaux(depart, fin)) {
                if (!premier) premier = m;
                dernier = m;
            }
            if (premier && dernier) {
                const r = document.createRange();
                r.setStart(premier.noeud, premier.debut);
                if (dernier.noeud.nodeType === 3)
                    r.setEnd(dernier.noeud, dernier.debut + dernier.texte.length);
                else
                    r.setEndAfter(dernier.noeud);
                travail = r;
                if (this.maSelection && this.maSelection.rangeCount > 0 && !this.maSelection.isCollapsed) {
                    this.maSelection.removeAllRanges();
                    this.maSelection.addRange(r.cloneRange());
                }
            }
        }
        this.monIntervalleTravail = travail;
        this.monDebutTravail = NoeudsElvorin.Point(travail, true);
        this.maFinTravail = NoeudsElvorin.Point(travail, false);
        this.monNoeudDebut = this.monNoeudDebutTravail = travail.startContainer;
        this.monNoeudFinTravail = travail.endContainer;
        this.monDecalageDebut = this.monDecalageDebutTravail = travail.startOffset;
        this.monIntervalleSelection = travail.cloneRange();
        this.monPointDebut = NoeudsElvorin.Point(travail, true);
        this.monPointFin = NoeudsElvorin.Point(travail, false);
        this.monNoeudFin = travail.endContainer;
        this.monDecalageFin = travail.endOffset;
    }

    // ---- The text server's operations

    // Whether the working range's nodes are still in the document.
    EstEnPlace()
    {
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.SontPresents();
        if (!this.monIntervalleTravail) return false;
        const noeuds = [this.monNoeudDebutTravail, this.monNoeudFinTravail];
        return noeuds.every((n) => !n || n.isConnected);
    }

    SynchronisePositions()
    {
        this.monDebutSel = 0;
        this.maFinSel = 0;
        this.monDebutDansTexte = true;
        if (!this.EstVivant()) return;
        try {
            if (!this.EstEnPlace()) {
                this.Tue();
                return;
            }
            if (!this.mesChampsDeSaisie) {
                if (!this.monIntervalleTravail) {
                    this.Tue();
                    return;
                }
                const s = this.maFenetre.getSelection();
                this.maSelection = s;
                let r;
                if (s && s.rangeCount > 0)
                    r = s.getRangeAt(0).cloneRange();
                else {
                    r = this.maFenetre.document.createRange();
                    r.setStart(this.maFenetre.document, 0);
                }
                this.monIntervalleSelection = r;
                this.monPointDebut = NoeudsElvorin.Point(r, true);
                this.monPointFin = NoeudsElvorin.Point(r, false);
                this.monNoeudDebut = r.startContainer;
                this.monNoeudFin = r.endContainer;
                this.monDecalageDebut = r.startOffset;
                this.monDecalageFin = r.endOffset;
            }
            this.monDebutSel = 0;
            this.maFinSel =
                this.mesChampsDeSaisie ? this.mesChampsDeSaisie.DonneLongueur() : this.DonneTexteSelectionnay().length;
            this.monNoeudDebutTravail = this.monIntervalleTravail ? this.monIntervalleTravail.startContainer : null;
            this.monNoeudFinTravail = this.monIntervalleTravail ? this.monIntervalleTravail.endContainer : null;
            this.maLongueur = this.DonneFinDoc();
            if (this.maLongueur > NoeudsElvorin.kTailleMax) this.Tue();
        } catch (e) {
            this.Tue();
        }
    }

    // The text of the working range (what positions count in).
    DonneTexteDoc()
    {
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.DonneTexte();
        if (this.monPourCorrecteur)
            return this.TexteEntre(this.monDebutTravail, this.maFinTravail, this.monNoeudDebutTravail, true);
        return this.DonneTexteSelectionnay();
    }

    DonneFinDoc()
    {
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.DonneLongueur();
        return this.DonneTexteDoc().length;
    }

    DonneTexteSelectionnay()
    {
        if (!this.EstVivant()) return '';
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.DonneTexte();
        if (!this.monPointDebut) return '';
        return this.TexteEntre(this.monPointDebut, this.monPointFin, this.monNoeudDebut, this.monDebutDansTexte);
    }

    // Whether [debut, fin) is a range of the last synchronisation's text.
    EstIntervalle(debut, fin)
    {
        return Number.isInteger(debut) && Number.isInteger(fin) && debut >= 0 && debut <= fin && fin <= this.maLongueur;
    }

    // Whether the document is dead for the corrector: gone (EstParti), or
    // open for the other tools only.
    DocEstMort()
    {
        if (this.EstParti()) return true;
        return !this.monPourCorrecteur;
    }

    // Whether the document is gone for every tool: the editor closed, its
    // nodes out of the document, its window without selection, or another
    // page title (each makes the editor dead). A text opened for the
    // dictionaries and guides only is read through this test, since
    // DocEstMort holds it dead for the corrector.
    EstParti()
    {
        if (!this.EstVivant()) return true;
        if (!this.EstEnPlace()) {
            this.Tue();
            return true;
        }
        let selection = null;
        try {
            selection = this.maFenetre ? this.maFenetre.getSelection() : null;
        } catch (e) {
            selection = null;
        }
        if (!selection) {
            this.Tue();
            return true;
        }
        if (this.maFenetre) {
            let titre;
            try {
                titre = TexteurElvorinMozilla.TitrePage(this.maFenetre.document);
            } catch (e) {
                titre = null;
            }
            if (titre === null || titre !== this.monTitrePage) {
                this.Tue();
                return true;
            }
        }
        return false;
    }

    SelectionneIntervalle(debut, fin, selectionne)
    {
        if (this.mesChampsDeSaisie) {
            this.mesChampsDeSaisie.monDebutSel = debut;
            this.mesChampsDeSaisie.maFinSel = fin;
            return true;
        }
        if (!this.monIntervalleTravail) return false;
        const copie = this.monIntervalleTravail.cloneRange();
        this.monDebutDansTexte = true;
        const t = this.monIntervalleTravail;
        const a =
            TexteurElvorinMozilla.LocalisePosition(this.monNoeudDebutTravail, t.startOffset, debut, this.maFinTravail);
        const b = a &&
            TexteurElvorinMozilla.LocalisePosition(this.monNoeudDebutTravail, t.startOffset, fin, this.maFinTravail);
        if (!a || !b) return false;
        this.monNoeudDebut = a.noeud;
        this.monDecalageDebut = a.decalage;
        this.monNoeudFin = b.noeud;
        this.monDecalageFin = b.decalage;
        if (a.noeud.nodeType === 3)
            copie.setStart(a.noeud, a.decalage);
        else {
            copie.setStartAfter(a.noeud);
            this.monDebutDansTexte = false;
        }
        if (b.noeud.nodeType === 3)
            copie.setEnd(b.noeud, b.decalage);
        else
            copie.setEndBefore(b.noeud);
        if (selectionne && this.maSelection) {
            this.maSelection.removeAllRanges();
            this.maSelection.addRange(copie);
        }
        this.monIntervalleSelection = copie.cloneRange();
        this.monPointDebut = NoeudsElvorin.Point(copie, true);
        this.monPointFin = NoeudsElvorin.Point(copie, false);
        return true;
    }

    SelectionneApresRemplace(n)
    {
        if (!Number.isInteger(n) || n < 0) return;
        if (this.mesChampsDeSaisie) {
            if (this.mesChampsDeSaisie.monDebutSel >= 0)
                this.mesChampsDeSaisie.maFinSel = this.mesChampsDeSaisie.monDebutSel + n;
            return;
        }
        if (!this.monNoeudDebut || !this.maSelection) return;
        const fin = this.maFinTravail;
        const place = TexteurElvorinMozilla.LocalisePosition(this.monNoeudDebut, this.monDecalageDebut, n, fin);
        if (!place) return;
        const r = this.maFenetre.document.createRange();
        r.setStart(this.monNoeudDebut, this.monDecalageDebut);
        if (place.noeud.nodeType === 3)
            r.setEnd(place.noeud, place.decalage);
        else
            r.setEndBefore(place.noeud);
        this.maSelection.removeAllRanges();
        this.maSelection.addRange(r);
    }

    // Replaces the page's selection by a word; an empty selection takes
    // nothing unless `insere` (a correction of an empty range).
    RemplaceMot(texte, insere)
    {
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.RemplaceSelection(texte);
        const mot = String(texte).replace(/\uFF92/g, '\'');
        if (!this.maSelection || this.maSelection.rangeCount === 0) return false;
        const r = this.maSelection.getRangeAt(0).cloneRange();
        this.monNoeudDebut = r.startContainer;
        this.monDecalageDebut = r.startOffset;
        this.monIntervalleSelection = r.cloneRange();
        this.monPointDebut = NoeudsElvorin.Point(r, true);
        this.monPointFin = NoeudsElvorin.Point(r, false);
        if (r.collapsed && !insere) return false;
        const noeud = r.endContainer;
        if (noeud.nodeType !== 3) return false;
        const e = r.endOffset;
        const memeNoeud = r.startContainer === noeud;
        const s = r.startOffset;
        // A word ending where the working range ends stays inside it.
        const f = this.maFinTravail;
        const finTravailIci = !!f && f.endContainer === noeud && f.endOffset === e;
        try {
            noeud.insertData(e, mot);
        } catch (erreur) {
            return false;
        }
        r.deleteContents();
        if (finTravailIci && this.monIntervalleTravail) {
            const bout = (memeNoeud ? s : 0) + mot.length;
            this.monIntervalleTravail.setEnd(noeud, bout);
            this.maFinTravail = NoeudsElvorin.Point(this.monIntervalleTravail, false);
        }
        return true;
    }

    CorrigeDansTexteur(debut, fin, texte)
    {
        if (!this.EstIntervalle(debut, fin)) return false;
        let ok;
        if (this.mesChampsDeSaisie)
            ok = this.mesChampsDeSaisie.Remplace(debut, fin, texte);
        else
            ok = this.SelectionneIntervalle(debut, fin, true) && this.RemplaceMot(texte, true);
        if (ok) this.maLongueur += texte.length - (fin - debut);
        return ok;
    }

    // Whether [debut, fin) still reads as the start of the given text. In
    // field mode too: a page that changed its field under the corrector
    // must not get a correction in the wrong place.
    PeutCorriger(debut, fin, texte)
    {
        if (!this.EstIntervalle(debut, fin) || texte.length < fin - debut) return false;
        let lu;
        if (this.mesChampsDeSaisie)
            lu = this.mesChampsDeSaisie.DonneTexte().slice(debut, fin);
        else {
            if (!this.SelectionneIntervalle(debut, fin, true)) return false;
            lu = this.DonneTexteSelectionnay();
        }
        return lu === texte.slice(0, fin - debut);
    }

    DonneBloc(debut, fin)
    {
        if (!this.EstIntervalle(debut, fin)) return '';
        if (this.mesChampsDeSaisie) return this.mesChampsDeSaisie.DonneTexte().slice(debut, fin);
        return this.SelectionneIntervalle(debut, fin, true) ? this.DonneTexteSelectionnay() : '';
    }

    DonnePosFinBoite(position)
    {
        if (!this.mesChampsDeSaisie || !Number.isInteger(position) || position < 0 || position > this.maLongueur)
            return -1;
        return this.mesChampsDeSaisie.DonnePosFinBoite(position);
    }

    PermetsRetourDeCharriot() { return this.mesChampsDeSaisie !== null; }

    DonneRetourDeCharriot() { return this.mesChampsDeSaisie ? '\n' : '\r\n'; }

    RompsLienTexteur()
    {
        this.Tue();
        this.mesChampsDeSaisie = null;
    }

    RompsLienCorrecteur() { this.monPourCorrecteur = false; }

    RetourneAuTexteur()
    {
        try {
            if (this.maFenetre) this.maFenetre.focus();
        } catch (e) {
            // A window gone.
        }
    }
};
