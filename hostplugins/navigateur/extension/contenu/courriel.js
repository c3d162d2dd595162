// The mail client's compose window: the body of the message being written,
// read as the corrector and the check before sending should see it.
//
// The root is the document's first «BODY». Left out (each one two
// positions, "\r\n", none of its text read): the signature («DIV» or «PRE»
// of class «moz-signature»), the style sheets («STYLE»), and, when the user
// leaves quoted text out, the quotation of the message answered
// («BLOCKQUOTE» of type «cite»; a «BLOCKQUOTE» of any other type is
// always read). After the read, the smileys below, each with the space on
// either side, are masked by as many characters of code 7, so that no
// position moves and the corrector leaves them alone; a smiley without its
// spaces is text.
//
// The quoted-text setting is the user's, which only the native side reads:
// the background asks it before each tool and each check and hands it to
// the editor with every request (`exclutRepris`); until told, quoted text
// is left out.
//
// The mail text (the check before sending, the native side's
// «DonneTexteDuCourriel») is always a fresh walk of the same document by a
// temporary editor that nobody registers, read with the setting the
// request carries; an editor whose window is gone gives an empty text.
'use strict';

var ModuleElvorinThunderbird = class ModuleElvorinThunderbird extends ModuleElvorinMozilla {
    constructor()
    {
        super();
        // The host kind of the connection: the mail client.
        this.maSorteConnexion = 3;
        this.monExclutTexteRepris = true;
    }

    static get kSmileys()
    {
        return [
            ' :-) ',
            ' :-( ',
            ' ;-) ',
            ' :-P ',
            ' :-D ',
            ' :-[ ',
            ' :-\\ ',
            ' =-O ',
            ' :-* ',
            ' >:o ',
            ' 8-) ',
            ' :-$ ',
            ' :-! ',
            ' O:-) ',
            ' :\'( ',
            ' :-X ',
        ];
    }

    // The compose window's document: its «BODY» is the message.
    static EstFenetreComposition(document) { return !!document && !!document.body && document.body.isContentEditable; }

    MetsExclutTexteRepris(exclut)
    {
        if (typeof exclut === 'boolean') this.monExclutTexteRepris = exclut;
    }

    EstNoeudSaute(noeud)
    {
        try {
            if (noeud.nodeType !== 1) return false;
            const nom = noeud.nodeName.toUpperCase();
            if ((nom === 'DIV' || nom === 'PRE') && noeud.className === 'moz-signature') return true;
            if (nom === 'STYLE') return true;
            if (this.monExclutTexteRepris && nom === 'BLOCKQUOTE' && noeud.getAttribute('type') === 'cite') return true;
        } catch (e) {
            // A node the host refuses to describe is read.
        }
        return false;
    }

    TrouveRacine()
    {
        const corps = this.monDocument.getElementsByTagName('BODY');
        this.maRacine = corps && corps.length > 0 ? corps[0] : null;
        return this.maRacine !== null;
    }

    ApresLectureTexte(texte)
    {
        let t = String(texte);
        for (const s of ModuleElvorinThunderbird.kSmileys) {
            if (t.indexOf(s) < 0) continue;
            t = t.split(s).join('\u0007'.repeat(s.length));
        }
        return t;
    }

    // Before a check: the body read again.
    InitialiseInterfaceCourriel() { this.SynchronisePositions(); }

    DonneTexteDuCourrielFiltray() { return this.monEstVivant ? this.monTexte : ''; }

    // The mail text of this editor's window, read by a temporary editor
    // with that setting; empty when this editor's window is gone.
    DonneTexteDuCourriel(exclutRepris)
    {
        if (this.DocEstMort()) return '';
        return ModuleElvorinThunderbird.TexteDuDocument(this.maFenetre, exclutRepris) || '';
    }

    // A fresh walk of a compose window's body (the check before sending);
    // null when it cannot be read (no body, or a text above the editors'
    // limit).
    static TexteDuDocument(fenetre, exclutRepris)
    {
        const temporaire = new ModuleElvorinThunderbird();
        temporaire.MetsExclutTexteRepris(exclutRepris);
        temporaire.Initialise('', fenetre, null);
        if (!temporaire.monEstVivant) return null;
        temporaire.InitialiseInterfaceCourriel();
        return temporaire.monEstVivant ? temporaire.monTexte : null;
    }
};
