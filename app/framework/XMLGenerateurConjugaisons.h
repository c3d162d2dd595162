#pragma once
// The conjugation of one French verb as a dictionary article: a section for
// the simple tenses, one for the compound tenses with «avoir», one with
// «être» and one for the periphrastic tenses, each person's form with its
// object pronoun and its ending marked up, the notes of the verb, the link
// to its other voice and the agreement options of each auxiliary. One
// filling (XMLConvertisseurOuvrage::CreeGenerateurConjugaisons) gives the
// whole table or one section at a time, and a one-line summary of the forms.
//
// The 40 tense slots: 0-11 the simple tenses, 12-23 the compound tenses with
// «avoir», 24-35 the same with «être», 36-39 the periphrastic tenses; slots
// 19 and 31 (the second form of the past conditional) are filled and summed
// up but not written in the sections.

#include <array>
#include <cstdint>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/LigneConjugaison.h"
#include "dictionaries/articles/XMLGenerateurOuvrage.h"

class XMLConvertisseurOuvrage;

class XMLGenerateurConjugaisons : public XMLGenerateurOuvrage {
public:
    static constexpr int kNbTemps = 40;
    // The first slot of each section after the simple one.
    static constexpr int kPremierTempsAvoir = 12;
    static constexpr int kPremierTempsEtre = 24;
    static constexpr int kPremierTempsPeriphrastique = 36;
    // Auxiliary kinds: the simple tenses, «avoir», «être», the periphrastic
    // tenses (never among the verb's own kinds).
    static constexpr int kSimple = 0;
    static constexpr int kAvoir = 1;
    static constexpr int kEtre = 2;
    static constexpr int kPeriphrastique = 3;
    // Kinds of the links the article carries back (DonneTypeLienConjugaison).
    static constexpr int kLienAuxiliaire = 100;
    static constexpr int kLienPronominal = 101;
    static constexpr int kLienOptionsAccord = 102;

    // The query that fills a slot (RequetesConjugaison::DonneConjugaison).
    struct Requete {
        int auxiliaire;
        int mode;
        int temps;
    };
    static Requete DonneRequete(int temps);

    XMLGenerateurConjugaisons();
    ~XMLGenerateurConjugaisons() override;
    XMLGenerateurConjugaisons(const XMLGenerateurConjugaisons&) = delete;
    XMLGenerateurConjugaisons& operator=(const XMLGenerateurConjugaisons&) = delete;

    // "vrai" or "faux".
    static const UniChaine& DonneVraiFaux(bool vrai);
    // "simple", "avoir", "etre", "periphrastique"; empty for another kind.
    static const UniChaine& DonneIdentAuxiliaire(int sorte);
    // kLienAuxiliaire, kLienPronominal, kLienOptionsAccord by the link's
    // prefix ("auxiliaire_", "pronominal_", "optionsaccord_", tried in this
    // order), 0 for any other link.
    static int DonneTypeLienConjugaison(const UniChaine& lien);
    // The number after "pronominal_" is not 0.
    static bool EstLienPronominalActif(const UniChaine& lien);
    // The text after "optionsaccord_" is "avoir".
    static bool EstLienOptionsAccordAvoir(const UniChaine& lien);
    // Spaces become no-break spaces, hyphens non-breaking hyphens and
    // apostrophes U+2019.
    static UniChaine DonneTexteInsecable(const UniChaine& texte);
    // The row's form with its object pronoun in <cod> and its ending in
    // <term>; empty without a form. Positions that do not fit the form throw
    // the string exception of UniChaine::SousChaine (ExceptionFmt).
    static UniChaine DonneFlexionBalisee(const LigneConjugaison& ligne);

    // The whole article (every section of the verb) at that position.
    const UniChaine& GenereTableau(int position);
    // An article of one section, written active.
    const UniChaine& GenereTableauSimple(int position);
    const UniChaine& GenereTableauAvoir(int position);
    const UniChaine& GenereTableauEtre(int position);
    const UniChaine& GenereTableauPeriphrastique(int position);

    // One section (kSimple ... kPeriphrastique; another kind writes nothing).
    void EcrisAuxiliaire(int sorte, bool actif);
    // The link to the other voice appended to `sortie`; nothing without one.
    void EcrisPronominal(UniChaine& sortie) const;
    // The rows of one tense.
    void EcrisConjugaisons(const ListeConjugaison& lignes);
    // The cross-reference of the second past conditional to the pluperfect
    // subjunctive, as one row without pronoun.
    void EcrisRenvoiSubjonctif();
    // Every form on one line: the rows of a slot joined by ", ", the slots by
    // "\u00A0; ", the separators counted in `nbSeparateurs` (which stops at
    // 255). Rows without a form are left out. Stops once the line is longer
    // than `longueurMax`, so it may pass it by one row.
    UniChaine DonneResume(int longueurMax, std::uint8_t& nbSeparateurs) const;
    // The end part of the header: the link to the other voice only.
    UniChaine DonneHomographes() const override;
    // The header closes after the link to the other voice.
    void FermeEntete() override;

    // The filled data.
    const ListeConjugaison& DonneConjugaisons(int temps) const { return mesConjugaisons[temps]; }
    ListeConjugaison& DonneConjugaisons(int temps) { return mesConjugaisons[temps]; }
    const UniChaine& DonneTextePronominal() const { return monTextePronominal; }
    std::uint8_t DonneIndicePronominal() const { return monIndicePronominal; }
    int DonneNbAuxiliaires() const { return monNbAuxiliaires; }
    int DonneAuxiliaire(int i) const { return mesAuxiliaires[i]; }
    const UniChaine& DonneNoteAuxiliaire(int sorte) const { return mesNotesAuxiliaire[sorte]; }
    int DonneNoNoteAuxiliaire(int sorte) const { return mesNosNoteAuxiliaire[sorte]; }
    const UniChaine& DonneNoteGenerale() const { return maNoteGenerale; }
    int DonneNoNoteGenerale() const { return monNoNoteGenerale; }
    bool EstSansAccordAvoir() const { return monSansAccordAvoir; }
    bool EstSansAccordEtre() const { return monSansAccordEtre; }

private:
    friend class XMLConvertisseurOuvrage;

    // Steps shared by the entry points: the prolog and the header, then the
    // end of the document.
    void DebuteTableau(int position);
    void TermineTableau();
    // A one-section article.
    const UniChaine& GenereTableauSeul(int position, int sorte);
    // The agreement options of one kind, with the agreement variable or not.
    void EcrisOptionsAccord(int sorte, bool avecVariable);
    void EcrisNoteGenerale();
    void EcrisTemps(int temps);
    // One row: the pronoun, the marked-up form (made non-breaking here).
    void EcrisLigne(const UniChaine* pronom, std::u16string& flexion);
    // DonneFlexionBalisee appended to `sortie`; DonneTexteInsecable in place.
    static void AjouteFlexionBalisee(const LigneConjugaison& ligne, std::u16string& sortie);
    static void RendsInsecable(std::u16string& texte);
    // The agreement flag of a kind: monSansAccordAvoir, monSansAccordEtre,
    // false for the others.
    bool EstSansAccord(int sorte) const;

    std::array<ListeConjugaison, kNbTemps> mesConjugaisons;
    UniChaine monTextePronominal;
    std::uint8_t monIndicePronominal = 0;
    std::array<int, 3> mesAuxiliaires{};
    int monNbAuxiliaires = 0;
    std::array<int, 4> mesNosNoteAuxiliaire{};
    std::array<UniChaine, 4> mesNotesAuxiliaire;
    UniChaine maNoteGenerale;
    int monNoNoteGenerale = 0;
    bool monSansAccordAvoir = false;
    bool monSansAccordEtre = false;
};
