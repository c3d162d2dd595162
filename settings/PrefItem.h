#pragma once
// The descriptor that binds one user-defaults key to one member of the
// settings store: the key, where the value lives, its kind and size, and the
// descriptors of its parts. A tree of them lets generic code read every
// setting from the user defaults, write it back, fill the settings window's
// values from the store, read them back, and copy corrector settings between
// the window and a separate _Reglages block.
//
// Kinds and their stored forms:
//   0 group (no value of its own)          dictionary of the parts' values
//   1 flag, one byte 0 or 1                 boolean
//   2 integer of nbOctet (1, 2, 4, 8) bytes number (a string of digits is
//                                           also read)
//   3 Mac Roman text, nbOctet-byte buffer   string (at most nbOctet - 1
//                                           bytes kept, so the NUL stays)
//   4 font (Police)                         archived data
//   5 colour (CouleurRVBA)                  archived data
//   6 owned UniChaine                       string
//   7 bdx::ListeTDePtr, element = the part  array of {"objet": element}
//   9 bdx::ObjetNumerique                   number
//  10 std::set<int>                         array of numbers, ascending
//  11 std::vector<std::uint32_t>            array of numbers, in order
//  12 encyclopedia access (_AccesWikipedia) the protected domain, under the
//                                           login name; nothing in the
//                                           ordinary domain
// A fixed array (tailleTableau > 0, kinds 1 to 3) holds its elements one
// after another (stride 1 for flags, nbOctet otherwise) and is stored as an
// array of the element forms.
//
// Kind 8 (a table of owned keys and values) is not offered: the base table
// gives no walk of its slots, so a table could be read but never written
// back. A descriptor of kind 8 fails every read and writes nothing.
//
// Reads report false on a value of the wrong kind or a wrong array length
// and leave the remaining items of that walk unread; nothing is thrown.
// Main thread only; a tree is not changed after it is built.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/defaults/DomainePreferences.h"
#include "platform/defaults/PreferencesUtilisateur.h"
#include "platform/defaults/ValeurPref.h"
#include "settings/ValeursPreferences.h"
#include "settings/_Reglages.h"

// What the walks of a tree need besides the members.
struct ContextePrefItems {
    // The application's domain (all keys of the tree).
    plat::PreferencesUtilisateur* preferences = nullptr;
    // The protected domain of the encyclopedia access (null: none).
    plat::DomainePreferences* domaineProtege = nullptr;
    // The settings window's values, when the window exists: its
    // "ReglageWikipediaAutorise" allows the protected write.
    const ValeursPreferences* valeursFenetre = nullptr;
    // The login name under which the protected record is kept.
    std::string nomUtilisateur;
};

class PrefItem {
public:
    enum Type : std::uint8_t {
        kGroupe = 0,
        kDrapeau = 1,
        kEntier = 2,
        kTexte = 3,
        kPolice = 4,
        kCouleur = 5,
        kUniChaine = 6,
        kListe = 7,
        kTable = 8,
        kNombre = 9,
        kEnsemble = 10,
        kVecteur = 11,
        kAccesWikipedia = 12,
    };
    using Items = std::vector<std::unique_ptr<PrefItem>>;

    // A value of the kind at ptr (not owned).
    PrefItem(std::string cle, void* ptr, std::uint8_t type, int nbOctet = 0, int tailleTableau = 0);
    // A group of kind 0.
    static std::unique_ptr<PrefItem> Groupe(std::string cle, Items fils);
    // A value with parts (a group with its own pointer and kind, such as the
    // encyclopedia access).
    static std::unique_ptr<PrefItem> AvecFils(std::string cle, void* ptr, std::uint8_t type, Items fils);
    // A list whose element is described by the one part.
    static std::unique_ptr<PrefItem> AvecElement(std::string cle, void* ptr, std::uint8_t type,
                                                 std::unique_ptr<PrefItem> element);
    static std::unique_ptr<PrefItem> Valeur(std::string cle, void* ptr, std::uint8_t type, int nbOctet = 0,
                                            int tailleTableau = 0);

    const std::string& Cle() const { return cle; }
    void MetsCle(std::string nouvelle) { cle = std::move(nouvelle); }
    std::uint8_t TypeDeDonnees() const { return typeDeDonnees; }
    // Adds a part; a part whose key is already there is not added (the parts
    // are unique by key).
    void AjouteFils(std::unique_ptr<PrefItem> fils);
    const Items& Fils() const { return itemsFils; }
    const PrefItem* DonneFils(const std::string& cleFils) const;

    // ---- The user defaults

    // Reads the stored value (null: none) into the member.
    bool LisItem(const plat::ValeurPref* valeur, ContextePrefItems& contexte);
    // Reads a value into a destination of the item's kind; with creeDest,
    // the destination is the address of an object pointer that receives a
    // new object (kinds 6, 7, 9).
    bool LisItemPtr(void* destination, const plat::ValeurPref* valeur, bool creeDest = false) const;
    // The stored form of the member (nothing for kind 12 and empty texts
    // are still strings). A top-level group starts from the dictionary
    // stored under its key, so keys unknown to the tree survive.
    plat::ValeurPref DonneValeur(ContextePrefItems& contexte, bool niveauSuperieur = true) const;
    plat::ValeurPref DonneValeurPtr(const void* source) const;

    // Reads each top-level item from the domain until the first failure.
    static bool LisPrefs(Items& items, ContextePrefItems& contexte);
    // Stores each top-level item (nothing removes the key), then saves.
    static bool EcrisPrefs(const Items& items, ContextePrefItems& contexte);

    // ---- The settings window's values (keys "parent_enfant", arrays
    // "cle[i]")

    void RempliVue(const std::string& prefixe, ValeursPreferences& vue) const;
    // With cheminCle: only the values of that key path (a top-level item
    // that it does not begin is skipped; a group is read whole).
    void RempliDonnees(const std::string& prefixe, const ValeursPreferences& vue, const std::string* cheminCle) const;
    // As RempliDonnees, into the place of cible that the member occupies in
    // base.
    void ReglagesSelonVue(const std::string& prefixe, const ValeursPreferences& vue, const _Reglages* base,
                          _Reglages* cible) const;
    // The reverse: from source (at the member's place in base) to the values.
    void VueSelonReglages(const std::string& prefixe, ValeursPreferences& vue, const _Reglages* base,
                          const _Reglages* source) const;

    // The key path of this item under a prefix.
    std::string CheminCle(const std::string& prefixe) const;

private:
    struct Deplacement;
    void* Adresse(const Deplacement* deplacement) const;
    void VersVue(const std::string& prefixe, ValeursPreferences& vue, const Deplacement* d) const;
    void DepuisVue(const std::string& prefixe, const ValeursPreferences& vue, const Deplacement* d) const;
    bool LisAccesProtege(ContextePrefItems& contexte);
    void EcrisAccesProtege(ContextePrefItems& contexte) const;
    int Pas() const { return typeDeDonnees == kDrapeau ? 1 : nbOctet; }

    std::string cle;
    void* ptr = nullptr;
    int nbOctet = 0;
    int tailleTableau = 0;
    std::uint8_t typeDeDonnees = 0;
    Items itemsFils;
};
