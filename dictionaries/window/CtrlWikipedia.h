#pragma once
// The controller of the encyclopedia work: the consulted word becomes the
// address of its article; the controller keeps the address of the page shown
// and the titles drawn from it, makes and restores the work's states, and
// holds the page builder plug-in ("LecteurWiki.plugin"), through which the
// encyclopedia's URL protocol (ProtocolWikipedia) builds the pages shown.
//
// Addresses (pure string tests; "the rest" is what follows the prefix that
// matched), with the bases of ConstantesEncyclopedie:
// - internal: one of the two private prefixes;
// - file: one of the four file prefixes;
// - article: one of the four bases (article and script, HTTP and scheme
//   forms, in that order) followed by a rest without ":" nor "#"; else the
//   information page on the mirror (either form; none without a mirror);
//   else a portal prefix followed by a rest without ":" nor "#";
// - anchor: one of the four bases followed by a rest holding "#".
// Addresses are kept in their HTTP form, every apostrophe straight.

#include <cstdint>
#include <string>

#include "dictionaries/window/CtrlDictionnaires.h"
#include "platform/plugins/Plugin.h"

struct TableParserWikipedia;

class CtrlWikipedia : public CtrlDictionnaires {
public:
    // The page builder from the application's plug-ins folder.
    explicit CtrlWikipedia(CtrlOuvrages* ctrlOuvrages);
    // The page builder from that plug-in folder (empty: none; the work runs
    // without it and no page can be built).
    CtrlWikipedia(CtrlOuvrages* ctrlOuvrages, const std::string& dossierPlugin);
    ~CtrlWikipedia() override;

    UniChaine DonneTitreResultats(std::int32_t nb) override;
    UniChaine DonneTexteResultat(UniChaine mot, bool gras) override;
    std::int32_t DonneGenreOuvrage() override;
    std::int32_t DonneGenreAffichage() override;
    TexoDefs::eTypeDictionnaire DonneTypeDictionnaire() override;
    bool PeutCederLaPlace() override;
    std::int32_t DonneNbResultats() override;
    bool AResultats() override;
    bool CalculeResultats() override;
    void ChangeMot(const Fiche* resultat, const UniChaine& texte) override;
    EtatAbstrait* CreeEtat() override;
    void RestaureEtat(const EtatAbstrait* etat) override;

    // ---- For the tab

    // The address normalised (HTTP form, straight apostrophes) becomes the
    // page's; false when it already was. An article or anchor address gives
    // the article title; the display word follows.
    bool ChangeAdresse(const UniChaine& adresse);
    const UniChaine& DonneAdresse() const { return monAdresse; }
    const UniChaine& DonneTitreArticle() const { return monTitreArticle; }
    float DonnePositionARetablir() const { return maPositionARetablir; }
    void MetsPositionARetablir(float position) { maPositionARetablir = position; }
    // The label of the page in the history menus.
    UniChaine DonneEtiquetteMenu() const;
    bool ALecteurWiki() const { return static_cast<bool>(monLecteurWiki); }

    // ---- For the protocol: the page builder's calls on a page text
    // (UTF-8). Each is false without a builder.

    // The page becomes the builder's image page for the file of monAdresse.
    bool ConstruisPageFichier(std::string& page) const;
    // The page gets the builder's head block; when the builder refuses it
    // (no head tags) the page becomes empty and the result is false.
    bool InsereEntete(std::string& page) const;
    bool ContientContenuAdulte(const std::string& page) const;

    // ---- Address classes and titles

    static bool EstAdresseInterne(const UniChaine& adresse);
    static bool EstAdresseFichier(const UniChaine& adresse);
    static bool EstAdresseArticle(const UniChaine& adresse);
    static bool EstAdresseAncre(const UniChaine& adresse);
    // The title of an address: what follows its prefix (the HTTP file prefix
    // for a file, the private prefix it begins with for an internal page,
    // else the HTTP article base), percent escapes undone and "_" made " ";
    // empty when the address is not longer than the prefix.
    static UniChaine DonneTitreAdresse(const UniChaine& adresse);
    // The address of the consulted word: the HTTP article base followed by
    // its canonical form (else its form) with their affixes; the bare base
    // without a word.
    UniChaine DonneAdresseMot() const;

private:
    void ChargeLecteurWiki(const std::string& dossierPlugin);

    UniChaine monAdresse;
    UniChaine monTitreArticle;
    float maPositionARetablir = 0;
    plat::InterfaceTenue monLecteurWiki;
};
