#pragma once
// A reference to one object of the drawing program: the program's target
// address and the object's specifier ('null': the application itself).
// Each accessor builds another reference or reads one value; each catches
// its own errors and then answers 0, an empty reference or an empty text,
// unless said otherwise. Text travels in Mac Roman, one byte a character.

#include <cstdint>
#include <string>

#include "connectors/core/StAEDescriptor.h"

class ObjetIllustrator {
public:
    ObjetIllustrator() = default;
    ObjetIllustrator(const AEDesc* adresse, AEDesc spec) : monAdresse(adresse), maSpec(std::move(spec)) {}

    // Elements by index: story, view, document, text frame.
    ObjetIllustrator Article(long i) const { return ParIndex(i, "cSTO"); }
    ObjetIllustrator Vue(long i) const { return ParIndex(i, "caDV"); }
    ObjetIllustrator Document(long i) const { return ParIndex(i, "docu"); }
    ObjetIllustrator Cadre(long i) const { return ParIndex(i, "cTXa"); }
    // Properties as objects: its story, its text range, its selection.
    ObjetIllustrator ArticleDe() const { return Propriete("cSTO"); }
    ObjetIllustrator TexteDe() const { return Propriete("pST0"); }
    ObjetIllustrator Selection() const { return Propriete("sele"); }
    // Counts of the elements of a class ("cSTO", "caDV", "docu", "cTXa",
    // "cha ").
    long Compte(const char* classe) const;
    long Debut() const { return Entier("pSTR", 0); }
    long Longueur() const { return Entier("leng", 0); }
    // The index; 1 when unreadable.
    long Index() const { return Entier("pidx", 1); }
    // The class as text; empty when unreadable.
    std::string Classe() const;
    // Whether the object's value reads as a list; its count of items (0
    // when it is none); item n of it.
    bool EstListe() const;
    long CompteItems() const;
    ObjetIllustrator Item(long n) const;
    // The contents, at most n bytes.
    std::string Contenu(long n) const;
    // The contents of the object's selection set (not waiting); true when
    // sent.
    bool MetsContenuSelection(const std::string& octets) const;
    // The name ("utxt", Mac Roman; the missing value reads as empty).
    std::string Nom() const;
    // A view's bounds; false when unreadable.
    bool Bornes(long& gauche, long& haut, long& droite, long& bas) const;
    // A frame's position and size.
    void Position(long& x, long& y) const;
    long Largeur() const { return Entier("pSHw", 0); }
    long Hauteur() const { return Entier("pSHh", 0); }
    // A view centred on a point (not waiting).
    void Centre(long x, long y) const;
    // Selects characters a..b of the object (nothing when b < a).
    void SelectionneCaracteres(long a, long b) const;
    // Redraws the program's windows.
    void Redessine() const;

    const AEDesc& Spec() const { return maSpec; }

private:
    ObjetIllustrator ParIndex(long i, const char* classe) const;
    ObjetIllustrator Propriete(const char* code) const;
    long Entier(const char* propriete, long defaut) const;
    const AEDesc& Adresse() const;

    const AEDesc* monAdresse = nullptr;
    AEDesc maSpec;
};
