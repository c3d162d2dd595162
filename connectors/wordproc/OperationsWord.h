#pragma once
// What every wrapper of the word processor's object model does: it holds
// one object specifier and points to the word processor's address (which
// it does not own); each member builds one specifier from another, reads
// or writes one property, or sends one command. Every failure is caught:
// a read answers the default of the property table (CodesWord.h), a write
// or a command does nothing more, a builder leaves its output null.
// A wrapper made from another inherits its target.

#include <cstdint>

#include "base/text/UniChaine.h"
#include "connectors/core/StAEDescriptor.h"

class PlageWord;

class OperationsWord {
public:
    virtual ~OperationsWord() = default;

    virtual const AEDesc* DonneCible() const = 0;
    virtual void MetsCible(const AEDesc* cible) = 0;
    virtual const StAEDescriptor& DonneSpec() const = 0;
    virtual StAEDescriptor& DonneSpec() = 0;

    // True when the specifier has no data.
    bool EstNul() const;
    // The same target and a duplicate of the specifier.
    void Copie(const OperationsWord& autre);
    // Gives `sortie` this target and a null specifier.
    void PrepareSortie(OperationsWord& sortie) const;

    // ---- Elements
    // Element number `index` (from 1) of class `classe`.
    void DonneElement(plat::OSType classe, long index, OperationsWord& sortie) const;
    // The count of elements of a class; 0 on any error.
    long CompteElements(plat::OSType classe) const;
    void DonneElementNomme(plat::OSType classe, const char* nom, OperationsWord& sortie) const;
    // Every element of a class as a list ('core'/'getd'); false on error.
    bool DonneTousElements(plat::OSType classe, StAEDescriptor& liste) const;
    // Item `index` of a list, as an object specifier.
    static void DonneNieme(const StAEDescriptor& liste, long index, OperationsWord& sortie);
    // The count of a list's items, 0 when its first item is not an object
    // specifier.
    static long CompteListe(const StAEDescriptor& liste);

    // ---- Properties
    void DonneObjetPropriete(plat::OSType propriete, OperationsWord& sortie) const;
    // A range-valued property with the origin of the table (origin 4
    // reads its bounds at once; origin 5 with story kind 2 as well).
    void DonnePlagePropriete(plat::OSType propriete, PlageWord& sortie, int genre = 1) const;
    int32_t LisEntier(plat::OSType propriete) const;
    bool LisBooleen(plat::OSType propriete) const;
    // The enumerated value decoded through the table.
    int32_t LisEnumere(plat::OSType propriete) const;
    // A boolean read as an enumeration ('true' / 'fals').
    bool LisBooleenEnumere(plat::OSType propriete) const;
    UniChaine LisTexte(plat::OSType propriete) const;
    // The same read that tells a failure of the host (false, `texte` left
    // empty) from an empty text.
    bool LisTexteSiPossible(plat::OSType propriete, UniChaine& texte) const;
    void MetsEntier(plat::OSType propriete, int32_t valeur) const;
    void MetsBooleen(plat::OSType propriete, bool valeur) const;
    void MetsEnumere(plat::OSType propriete, uint32_t valeur) const;
    void MetsTexte(plat::OSType propriete, const char* texte) const;
    void MetsUniTexte(plat::OSType propriete, const UniChaine& texte) const;

    // ---- Commands
    // Sends classe/id aimed at the target, direct object this specifier
    // and up to two 'long' parameters (a code 0 is left out); when
    // `reponse` is given the reply's direct object goes into it. False on
    // any error.
    bool Commande(plat::OSType classe, plat::OSType id, plat::OSType cle1 = 0, int32_t valeur1 = 0,
                  plat::OSType cle2 = 0, int32_t valeur2 = 0, StAEDescriptor* reponse = nullptr) const;
    // 'core'/'slct'.
    void Selectionne() const;

    // ---- Objects with a content range: its bounds (2903, 2905)
    int32_t LisDebut2903() const { return LisEntier(plat::CodeQuatreCar("2903")); }
    int32_t LisFin2905() const { return LisEntier(plat::CodeQuatreCar("2905")); }
    void MetsDebutFin(int32_t debut, int32_t fin) const;
    // The text (1650) when 2903 and 2905 differ.
    void DonneTexteObjet(UniChaine& texte) const;

    // ---- Documents and sections
    // 'sWRD'/'1430' on this document: the range [debut, fin), origin 1.
    void CreeIntervalle(PlageWord& plage, int32_t debut, int32_t fin) const;
    // Gives plage this target, origin 1 and story kind `genre` first;
    // nothing when fin is below debut.
    void CreeIntervalleVerifie(int32_t debut, int32_t fin, int genre, PlageWord& plage) const;
    void DonneEnTete(int typeHistoire, OperationsWord& sortie) const;
    void DonnePiedDePage(int typeHistoire, OperationsWord& sortie) const;

    // ---- Search objects (property 1717 of a range)
    void EffaceFormat() const;
    bool Cherche(const char* texte, bool o1, bool o2, bool o3, bool o4, bool o5, bool o6, int sens, bool o7,
                 const char* remplacement, int32_t n) const;

    // ---- Constant members
    int32_t LisZero() const { return 0; }
    void MetsZero(int32_t) const {}
    bool EstToujoursVrai() const { return true; }
    int32_t LisRienA() const { return 0; }
    bool LisRienB() const { return false; }
    void Rien() const {}
    // The 32-bit number of a record under `cle`; 0 when missing.
    static int32_t LisNombreRecord(const AEDesc& record, plat::OSType cle);
};
