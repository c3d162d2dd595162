#pragma once
// A string that appends HTML 4.01 markup: tags, font and colour spans,
// links, tables, images and the DOCTYPE line. Markup and every C-string
// argument are appended as 8-bit text in Mac OS Roman (encoding 0), except
// the text of AjouteTextePolice, which is UTF-8. An absent (null) attribute
// writes nothing of itself; an operation whose required text is absent
// writes nothing at all.

#include "base/text/UniChaine.h"

class UniChaineHTML : public UniChaine {
public:
    using UniChaine::UniChaine;
    UniChaineHTML() = default;

    // "<name>" / "</name>"; nothing without a name.
    virtual UniChaineHTML& OuvreBalise(const char* nom);
    virtual UniChaineHTML& FermeBalise(const char* nom);
    // The text alone without any attribute; otherwise OuvrePolice, the
    // text, "</font>".
    virtual UniChaineHTML& AjouteTextePolice(const char* texteUtf8, const char* couleur, const char* police,
                                             const char* taille, const char* style);
    // The 4.01 line: no variant word for 0, " Frameset" for 2, " Transitional"
    // for any other kind; then a line feed.
    virtual UniChaineHTML& AjouteDoctype(int sorte);
    // "<tag>content</tag>"; nothing without a content (or a tag).
    virtual UniChaineHTML& AjouteElement(const char* balise, const char* contenu);
    virtual UniChaineHTML& AjouteElementCaractere(const char* balise, char caractere);
    // OuvreCouleur, the text, "</font>"; nothing without a text.
    virtual UniChaineHTML& AjouteTexteCouleur(const char* texte, const char* couleur);
    // <font color="#colour"> (six hexadecimal digits).
    virtual UniChaineHTML& OuvreCouleur(const char* couleur);
    virtual UniChaineHTML& FermeCouleur();
    // "<font" then face, size, color (with "#") and style for those given.
    virtual UniChaineHTML& OuvrePolice(const char* police, const char* taille, const char* couleur, const char* style);
    virtual UniChaineHTML& FermePolice();
    // <img align="…" src="…"/>; nothing without a source.
    virtual UniChaineHTML& AjouteImage(const char* source, const char* alignement);
    virtual UniChaineHTML& OuvreCellule(const char* fond, const char* colonnes, const char* largeur, const char* style);
    virtual UniChaineHTML& OuvreCorps(const char* fond, const char* lien, const char* lienActif,
                                      const char* lienVisite);
    virtual UniChaineHTML& OuvreLien(const char* cible, const char* couleur, const char* classe, const char* nom,
                                     bool nouvelleFenetre);
    virtual UniChaineHTML& OuvreTable(const char* largeur, const char* fond, const char* bordure);
    // A full-width table, a row, a cell and a centred division.
    virtual UniChaineHTML& OuvreTableCentree();
    virtual UniChaineHTML& OuvreSurlignage(const char* couleur);
    virtual UniChaineHTML& FermeSurlignage();
    virtual UniChaineHTML& FermeCellule();
    virtual UniChaineHTML& FermeCorps();
    virtual UniChaineHTML& FermeLien();
    virtual UniChaineHTML& FermeTable();
    // <a href="javascript:f('first','second');">first</a>; nothing unless
    // both texts are given.
    virtual UniChaineHTML& AjouteLienJavascript(const char* fonction, const char* premier, const char* second);
    virtual UniChaineHTML& FermeTableCentree();
    // A link, underlined and coloured when asked; nothing without a text.
    virtual UniChaineHTML& AjouteLien(const char* cible, const char* texte, const char* couleur, bool souligne,
                                      const char* nom, bool nouvelleFenetre);
    virtual UniChaineHTML& AjouteSautDeLigne();

private:
    // Appends the Mac Roman bytes of the markup built for one operation.
    UniChaineHTML& Ajoute(const std::string& balisage);
};
