#pragma once
// The tools menu in the drawing program's menus: the description's items
// become items of the host's menu groups, each item's handle kept in the
// plug-in's globals under its command identifier, so that a chosen item
// is known again by its handle.
//
// The top-level items go into the host's Edit group ("Edit"); an item with
// a sub-menu gets a group named by its identifier ("A0" for the product's
// own item, named "Elvorin"; "D0" and "G0" for the dictionaries and the
// guides), where the items under it go. Items are added to their group in
// the order of the calls (the base's positions are not used); separators
// are left out. An item's text goes to the host as a length byte and its
// bytes: a name of more than 255 bytes gives no text. An identifier
// without a slot in the globals makes no item (it could open nothing).
//
// The base hands its list handles by value: a list here is a cell that
// PretesListeElementMenu fills with the name of its group, freed by
// TueListeElementsMenu. Elements are the host's item handles, written by
// the adding hooks; CreeElementMenu makes none. The hooks never throw: a
// host call that throws adds nothing, with a line on the error stream.

#include "hostplugins/publication/GlobalesDessin.h"
#include "hostplugins/publication/HoteDessin.h"
#include "settings/InfoMenuElvorin.h"

class InfoMenuElvorinAI : public InfoMenuElvorin {
public:
    static constexpr const char* kGroupeEdition = "Edit";

    // The globals that receive the handles and the host's menu suite (both
    // may be null: nothing is added).
    InfoMenuElvorinAI(GlobalesDessin* globales, dessin::SuiteMenuAI* menus);

    int AjouteElementMenu(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                          std::int32_t position, long commandeHote, void* menu, void** element, bool transmis) override;
    int AjouteElementMenuPopup(void* liste, const char* titre, const char* intitule, const char* codeCommande,
                               std::int32_t position, long commandeHote, void* menu, void** element,
                               bool transmis) override;
    int AjouteSeparateurDsMenu(void* liste, void* menu) override;
    void* CreeElementMenu() override;
    void* CreeListeElementsMenu() override;
    long DonneElementMenuCorrespondant(const char* codeCommande) override;
    int PretesListeElementMenu(void* elementOuMenu, void* liste) override;
    void TueListeElementsMenu(void* liste) override;
    void TueElementMenu(void* element) override;

    // The length-prefixed text of a name: empty (length 0) over 255 bytes.
    static std::string TexteHote(const char* nom);

private:
    // The item, its handle in its slot and in `element`; 0 or the host's
    // error.
    int Ajoute(void* liste, const char* titre, const char* codeCommande, std::uint32_t options, void** element,
               dessin::HandleMenu* poignee);

    GlobalesDessin* mesGlobales;
    dessin::SuiteMenuAI* mesMenus;
};
