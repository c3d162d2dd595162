// The visible text fields of a page's forms, read as one text and written
// back in place.
//
// The fields are the page's text areas then its single-line text inputs
// (an input whose "type" is "text", empty or missing; any other input, a
// password or a hidden one, is neither read nor written), then those of
// its inline frames, then those of its frames; frames inside those frames
// are not searched, and a frame of another origin, whose document a page
// script cannot reach, is passed over (its own content script serves it).
// The text is the fields' values one after the other, nothing between
// them; positions are UTF-16 units of that text. The collection is made
// once, when the editor opens.
//
// A field is visible unless the style attribute of the field or of an
// ancestor says otherwise (exact substrings, read from the top ancestor
// down: "display:none" hides, "visibility:collapse" or "visibility:hidden"
// hides until a lower "visibility:visible"), and unless its computed style
// is display none (on it or an ancestor) or a visibility other than
// visible: pages hide fields through style sheets far more than through
// attributes.
//
// Writing: a field that can take the focus is written through the
// browser's editing command on the field's own selection, so that the
// field's undo keeps the correction and the page receives its "input"
// event; otherwise (or when the command did not take) the value is set and
// an "input" event dispatched. A text area's mirror (a hidden copy some
// rich editors keep in step: the node after its third ancestor, holding the
// same value, and not a visible text input) is written by value. A range
// that runs past the end of a field is cut at that field's end.
'use strict';

var ChampsDeSaisie = class ChampsDeSaisie {
    constructor(fenetre)
    {
        this.mesChamps = [];
        this.monDebutSel = -1;
        this.maFinSel = -1;
        let document = null;
        try {
            document = fenetre.document;
        } catch (e) {
            document = null;
        }
        if (document) this.CollecteAvecCadres(document);
    }

    CollecteAvecCadres(document)
    {
        try {
            this.CollecteDocument(document);
            for (const nom of ['IFRAME', 'FRAME']) {
                for (const cadre of Array.from(document.getElementsByTagName(nom))) {
                    let contenu = null;
                    try {
                        contenu = cadre.contentDocument;
                    } catch (e) {
                        contenu = null;
                    }
                    if (contenu) this.CollecteDocument(contenu);
                }
            }
        } catch (e) {
            // A failure keeps what was gathered.
        }
    }

    CollecteDocument(document)
    {
        for (const nom of ['TEXTAREA', 'INPUT']) {
            for (const element of Array.from(document.getElementsByTagName(nom))) {
                if (ChampsDeSaisie.EstVisible(element)) this.mesChamps.push(element);
            }
        }
    }

    // The style attributes' flags, from the top ancestor down to the
    // element (a loop, however deep the page), then its computed style.
    static EstVisible(element)
    {
        const chaine = [];
        for (let n = element; n && n.nodeType === 1; n = n.parentNode) chaine.push(n);
        const drapeaux = {aucunAffichage: false, replie: false, cache: false, visible: true};
        for (let i = chaine.length - 1; i >= 0; i--) {
            const style = chaine[i].getAttribute('style');
            if (style === null) continue;
            const s = style.trim();
            if (s.includes('display:none')) drapeaux.aucunAffichage = true;
            if (s.includes('visibility:collapse')) {
                drapeaux.replie = true;
                drapeaux.visible = false;
            }
            if (s.includes('visibility:hidden')) {
                drapeaux.cache = true;
                drapeaux.visible = false;
            }
            if (s.includes('visibility:visible')) {
                drapeaux.cache = false;
                drapeaux.replie = false;
                drapeaux.visible = true;
            }
        }
        if (!drapeaux.visible || drapeaux.aucunAffichage) return false;
        const vue = element.ownerDocument && element.ownerDocument.defaultView;
        if (!vue) return true;
        const calcule = vue.getComputedStyle(element);
        if (calcule && calcule.visibility !== 'visible' && calcule.visibility !== '') return false;
        for (const n of chaine) {
            const c = vue.getComputedStyle(n);
            if (c && c.display === 'none') return false;
        }
        return true;
    }

    // Whether a field's value is part of the text.
    static EstLisible(champ)
    {
        if (champ.nodeName === 'TEXTAREA') return true;
        if (champ.nodeName !== 'INPUT') return false;
        const type = champ.getAttribute('type');
        return type === null || type === '' || type.toLowerCase() === 'text';
    }

    static Valeur(champ)
    {
        if (!ChampsDeSaisie.EstLisible(champ)) return '';
        const v = champ.value;
        return typeof v === 'string' ? v : '';
    }

    DonneTexte()
    {
        let texte = '';
        for (const champ of this.mesChamps) texte += ChampsDeSaisie.Valeur(champ);
        return texte;
    }

    DonneLongueur()
    {
        let n = 0;
        for (const champ of this.mesChamps) n += ChampsDeSaisie.Valeur(champ).length;
        return n;
    }

    DonnePosFinBoite(position)
    {
        let somme = 0;
        for (const champ of this.mesChamps) {
            somme += ChampsDeSaisie.Valeur(champ).length;
            if (somme >= position + 1) return somme;
        }
        return -1;
    }

    EstVide() { return this.mesChamps.length === 0; }

    // Whether every kept field is still in its page.
    SontPresents() { return this.mesChamps.every((champ) => champ.isConnected); }

    Remplace(debut, fin, texte)
    {
        if (!Number.isInteger(debut) || !Number.isInteger(fin) || debut < 0 || fin < debut) return false;
        let somme = 0;
        for (const champ of this.mesChamps) {
            if (!ChampsDeSaisie.EstLisible(champ)) continue;
            const valeur = ChampsDeSaisie.Valeur(champ);
            somme += valeur.length;
            if (somme <= debut) continue;
            const local = debut - (somme - valeur.length);
            const longueur = Math.min(fin - debut, valeur.length - local);
            if (champ.nodeName === 'TEXTAREA') {
                const miroir = ChampsDeSaisie.Miroir(champ);
                if (miroir) {
                    miroir.value = valeur.slice(0, local) + texte + valeur.slice(local + longueur);
                }
            }
            return ChampsDeSaisie.Ecris(champ, local, local + longueur, texte);
        }
        return false;
    }

    RemplaceSelection(texte)
    {
        if (this.monDebutSel >= 0 && this.maFinSel >= 0) return this.Remplace(this.monDebutSel, this.maFinSel, texte);
        return false;
    }

    // The text area's mirror, or null.
    static Miroir(zone)
    {
        let n = zone;
        for (let i = 0; i < 3 && n; i++) n = n.parentNode;
        if (!n) return null;
        let suivant = n.nextSibling;
        while (suivant && suivant.nodeType === 3 && suivant.data.trim() === '') suivant = suivant.nextSibling;
        if (!suivant || (suivant.nodeName !== 'INPUT' && suivant.nodeName !== 'TEXTAREA')) return null;
        if (suivant.nodeName === 'INPUT' && ChampsDeSaisie.EstLisible(suivant) && ChampsDeSaisie.EstVisible(suivant))
            return null;
        return suivant.value === zone.value ? suivant : null;
    }

    // Replaces [debut, fin) of a field's value.
    static Ecris(champ, debut, fin, texte)
    {
        const attendu = champ.value.slice(0, debut) + texte + champ.value.slice(fin);
        const document = champ.ownerDocument;
        const peutFocus = !champ.disabled && !champ.readOnly && typeof champ.setSelectionRange === 'function';
        if (peutFocus && document && typeof document.execCommand === 'function') {
            try {
                champ.focus();
                champ.setSelectionRange(debut, fin);
                if (texte.length > 0)
                    document.execCommand('insertText', false, texte);
                else if (fin > debut)
                    document.execCommand('delete', false);
            } catch (e) {
                // Written by value below.
            }
            if (champ.value === attendu) return true;
        }
        champ.value = attendu;
        const Evenement = document && document.defaultView ? document.defaultView.Event : Event;
        champ.dispatchEvent(new Evenement('input', {bubbles: true}));
        return true;
    }
};
