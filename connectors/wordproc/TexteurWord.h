#pragma once
// The host text agent of one document of the word processor's older
// generations (kind 8). It reaches the document three ways: the macro
// template, which leaves a request in a document variable and runs the
// macros that synchronise, read text, refresh the screen and restore hidden
// codes; the command call by number; and, from version 2002 on, the object
// model. The request server makes one per document for the host versions
// [1400, 1500) (EnregistreFamilleWord).

#include <cstdint>
#include <string>

#include "connectors/core/AgentTexteur.h"
#include "connectors/wordproc/ApplicationWord.h"
#include "connectors/wordproc/LienWord.h"

class TexteurWord : public AgentTexteur {
public:
    static constexpr std::uint8_t kCodeTexteur = 8;
    static constexpr std::int32_t kTailleSelection = 65401;
    static constexpr std::int32_t kTailleBloc = 65400;
    static constexpr std::int32_t kTailleRequete = 1024;
    static constexpr std::int32_t kTailleSynchro = 1024;

    TexteurWord();
    ~TexteurWord() noexcept(false) override;

    // ---- Overrides, in the order of the base's table
    bool InitPourCorrecteur() override;
    void InitPourOutils() override;
    void EnregistreCorrection() override;
    void ReprendsPourCorrecteur() override;
    void SynchronisePositions() override;
    void DonneBloc(std::int32_t debut, std::int32_t fin, UniChaine& texte) override;
    bool PeutCorriger(std::int32_t debut, std::int32_t fin, const UniChaine& attendu) override;
    std::string DonneRetourDeCharriot() const override { return "\r"; }
    std::int32_t DonneDelta(std::int32_t nouvelleLongueur, std::int32_t debut, std::int32_t fin) override;
    bool CorrigeDansTexteur(std::int32_t debutHote, std::int32_t finHote, std::int32_t finPhrase, std::int32_t delta,
                            const UniChaine& texte, bool sansSelection) override;
    bool DocEstMort() override;
    const char* DonneMotSelectionne() override;
    void DonneMessageCorrectionImpossible(bool cas, int& groupe, int& message) const override;
    void Suspends() override;
    void RetourneAuTexteur() override;
    std::int32_t DonneDebutAnalyse() override { return monZoneTexte ? monDebutZoneTexte : 0; }
    void SelectionneIntervalle(std::int32_t debut, std::int32_t fin, std::int32_t finPhrase) override;
    void FinaliseEdition() override;
    void RemplaceMot(const UniChaine& texte) override;
    std::int32_t TailleBlocDeTexte() override { return 32000; }
    // ---- Added
    // The last space-separated token of the request buffer when it has at
    // most 4 characters: the buffer is cut at that space and the token's
    // value answered; else 0, the buffer left.
    virtual std::int32_t ExtraisVersionWord();
    virtual void RetablisCodes();
    // A block read again, twice as large (at most the buffer), when the
    // first read answered 5025 or 5028.
    virtual void RelisBlocTropLong(std::int16_t code, std::int32_t taille, std::int32_t debut, std::int32_t fin);

    // ---- Non-virtual operations
    // Called by the request server right after construction; throws the
    // error of the address.
    void MetsProcessus(const ProcessSerialNumber& psn, const std::string& nom);
    // 1 when there was no request or its template version is accepted, 0
    // after a mismatch (alert of group 23).
    int LisRequete();
    void DonneBlocParMacro(std::string& tampon, std::int32_t debut, std::int32_t fin);
    void MarqueRenvois(std::string& tampon, std::int32_t debut, std::int32_t fin);
    void VideNomZoneTexte();
    bool LisIndicateurDocument() const;
    std::int32_t DonneVersionWord() const;
    bool DoitPasserAuControleur() const;
    static int DonneTypeEnTete(int genre) { return genre == 2 ? 10 : genre == 3 ? 6 : 7; }
    static int DonneTypePiedDePage(int genre) { return genre == 2 ? 11 : genre == 3 ? 8 : 9; }
    // ---- Parsing of the request and synchronisation strings (from the right)
    static std::int32_t LisNombreFinal(const char* chaine, std::int32_t longueur, std::int32_t& pos);
    static std::int32_t ExtraisNombreFinal(char* chaine);
    void ExtraisSelection(char* chaine);
    // From the right: the text zone's start and flag, the flags B, delta
    // and A, not editable, no scrolling, the document's end, then the
    // selection (what a synchronisation gives, and a corrector request
    // after its own flag).
    void ExtraisPositionsEtDrapeaux(char* chaine);
    static void ExtraisVersionModele(char* chaine, std::string& sortie);
    static std::int32_t EnleveMarquesCellule(char* chaine);

    // Runs a template macro (command 215).
    std::int16_t LanceMacro(const char* nom, bool attendre);
    // Reads a document variable into a buffer (-32435); sets one (-32436).
    std::int16_t LisVariable(const char* nom, char* tampon, std::int32_t taille);
    std::int16_t MetsVariable(const char* nom, const char* valeur);

    // ---- Fields
    bool monIndicateurA = false;
    bool monIndicateurB = false;
    bool monIndicateurDelta = false;
    bool monZoneTexte = false;
    bool monIndicateurCorrecteur = false;
    std::int32_t monDebutZoneTexte = 0;
    std::int32_t maVersionWord = 0;
    StAEDescriptor monAdresseWord;
    bool monSansDefilement = false;
    bool monCorrecteurInitialise = false;
    bool monRepris = false;
    LienWord monLienApplication;
    ApplicationWord monApplication;
    ObjetWord monObjet1004;
    ObjetWord monObjet1568;
    ObjetWord monObjetW254;
    std::int32_t monReglage2385 = 1;

    // The process-wide buffers (main thread only).
    static char* TamponSelection();
    static char* TamponBloc();
    static char* TamponRequete();
    static char* TamponSynchro();
};

// The selection of the word processor, property 'sele' of the application
// of the last agent built.
extern ObjetWord gSelectionWord;

// Registers the family's host preparer: signature 'MSWD', kind 8 for the
// host versions [1400, 1500), kind 36 (TexteurWordCtrl) for [300, 400);
// a document of the older versions that DoitPasserAuControleur hands on
// goes to the factory of MetsFabriqueTexteurWordCtrl.
void EnregistreFamilleWord();
// The factory of the later generation's agent for a document of the older
// versions; registering the family installs TexteurWordCtrl's when none
// was given.
void MetsFabriqueTexteurWordCtrl(std::function<AgentTexteur*(const ProcessSerialNumber&, const std::string&)> f);
