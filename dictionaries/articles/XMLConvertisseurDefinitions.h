#pragma once
// The definitions converter: reads the lexicon's coded definitions of an
// entry once, byte by byte, into the model of a new definitions generator
// (its sense levels, atoms, marks, formulations, examples, illustrations,
// locutions and variants, and the marks of the whole entry), then counts it.
//
// The coded text is Mac Roman: a vertical tab (0x0B) and a code byte open or
// close a structure; a few other bytes have typographic meanings. Bytes no
// rule consumes gather in the pending text until a code places it into the
// model. The parser never stops early: a code byte without meaning is
// skipped, and every look-ahead checks the end of the text first.
//
// The generator is handed to the caller, who owns it; when the parse throws
// half-way, the half-built generator is deleted before the exception goes on.

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"

class CoocDico;
class DicoDiacro;
class DicoHistorique;
class LectureAnnexes;
class Tas;
namespace panorel {
class AccesDonneesPanorel;
}

class XMLConvertisseurDefinitions : public XMLConvertisseurOuvrage {
public:
    // The longest coded text read (the definitions reader's part limit); the
    // bytes past it are ignored.
    static constexpr std::size_t kLongueurMaxTexte = 24999;

    XMLConvertisseurDefinitions(Tas* tas, bool avecEtymologie, bool annexesDifferees);
    ~XMLConvertisseurDefinitions() override;

    // A new generator holding the coded text's model, with `vedette` as
    // headword and no reading behind it (so no annexes, no embedding of
    // another entry and no related reading for the see-also element).
    std::unique_ptr<XMLGenerateurDefinitions> ConvertisTexteCode(const std::string& texteCode,
                                                                 const UniChaine& vedette);
    // The same with the entry's reading behind it: the faulty locutions of
    // the reading are collected, then, for a coded text that is not empty,
    // the annexes are marked waiting and converted unless the converter
    // defers them. The data sources may be null; with the visual
    // dictionary's data, the illustration series are completed from them
    // (LisIllustrations).
    std::unique_ptr<XMLGenerateurDefinitions> ConvertisTexteCode(const std::string& texteCode, const UniChaine& vedette,
                                                                 LectureAnnexes& lecture, InterfaceAnalexAbs* interface,
                                                                 DicoDiacro* diacro, DicoHistorique* historique,
                                                                 panorel::AccesDonneesPanorel* panorel = nullptr);

    // The definitions of an engine reading: its coded definitions
    // (Mot::DonneDefinitionsCodees) converted with the reading behind them,
    // under its displayed form, with its category label and its verb flags
    // (a verbal form; trait 1280, no link to the conjugation).
    // Without a reading, the word alone with no coded text; null when the
    // word is empty too.
    std::unique_ptr<XMLGenerateurDefinitions> ConvertisDefinitions(Mot* mot, const UniChaine& texte,
                                                                   InterfaceAnalexAbs* interface, DicoDiacro* diacro,
                                                                   DicoHistorique* historique,
                                                                   panorel::AccesDonneesPanorel* panorel = nullptr);

    // The annexes of the entry into a generator that waits for them: the
    // four lists of forms and the invariability, the notes, the
    // abbreviations and affixes, the guides, the frequency and the
    // etymology; then the generator no longer waits. Nothing for a null
    // generator or one that does not wait (so a second call fills nothing).
    void ConvertisAnnexes(LectureAnnexes* lecture, const UniChaine& mot, InterfaceAnalexAbs* interface,
                          DicoDiacro* diacro, DicoHistorique* historique, XMLGenerateurDefinitions* generateur);
    // The same over an engine reading (null: nothing).
    void ConvertisAnnexes(Mot* mot, const UniChaine& texte, InterfaceAnalexAbs* interface, DicoDiacro* diacro,
                          DicoHistorique* historique, XMLGenerateurDefinitions* generateur);

    // The notes of an HTML text: cut at each "<br />" that is neither at its
    // start nor at its end, empty pieces skipped, the last always kept;
    // none for an empty text. An element open at a cut is closed at the end
    // of its note and opened again at the start of the next.
    static std::vector<UniChaine> DecoupeNotes(const UniChaine& html);

    // An expression of more than one word: not empty, with a space or a
    // "’".
    static bool EstPlusieursMots(const UniChaine& texte);

    // Whether the entry offers the other-resources block: a noun or a proper
    // noun (45, 68) whose lexeme is not the analyser's stand-in word (fixed
    // reading 97).
    static bool OffreAutresRessources(LectureAnnexes& lecture);

    // One record of the dictionaries a valued trait names: the offset of
    // the dictionary's records in the cooccurrence area, and its value
    // (when the record holds one).
    struct RecordTrait {
        uint32_t decalage = 0;
        std::optional<uint32_t> valeur;
    };
    // The records at `debut` of the condition area: big-endian 32-bit
    // words, flags (0x40000000 a value word follows, 0x20000000 the last
    // record), the offset, then the value. Read up to the record flagged
    // last, at most kMaxRecordsTrait, never past the area: a record cut by
    // the area's end ends the list without being taken.
    static constexpr int kMaxRecordsTrait = 256;
    static std::vector<RecordTrait> LisRecordsTrait(const uint8_t* zone, std::size_t taille, uint32_t debut);

private:
    using Niveau = XMLGenerateurDefinitions::Niveau;

    void Analyse();
    void TraiteCode(unsigned char code);
    void FinAnalyse();

    bool Fin(std::size_t i) const { return i >= monTexteCode.size(); }
    unsigned char Octet(std::size_t i) const { return Fin(i) ? 0 : static_cast<unsigned char>(monTexteCode[i]); }
    // The pending text into a field: nothing when empty; a leading space of
    // a longer text dropped; read as Mac Roman; the pending text emptied.
    // An italic run still open when the pending text is placed is closed
    // there, so that every field holds balanced markup.
    bool Place(UniChaine& champ);
    void FermeItalique();
    void VideTampon();
    bool EstComplet(const Niveau* niveau) const;
    Niveau* NouveauFrere();
    void TermineDefinition(Niveau* niveau);
    void TermineDefinitionLocution(Niveau* niveau);
    void DebuteNiveau(int profondeur, bool nomPropre);
    void FermeNiveau();
    void DebuteMarque(uint8_t type);
    void TermineMarque();
    void DebuteItalique();
    void TermineItalique();
    void DebuteExemple();
    void TermineExemple();
    void DebuteLocution(bool titreDeGroupe);
    void TermineTitreLocution();
    void DebuteVariante();
    void LisIllustrations();
    // An item of an illustration series completed from the visual
    // dictionary's data: with the module available, its thumbnail as Base64
    // (the exploded one unless the caption begins with "!") and its media
    // type; an empty caption becomes the name of the term the illustration
    // shows. False when the item is to be left out: no thumbnail, or no
    // caption and no term name to give one.
    bool CompleteIllustration(XMLGenerateurDefinitions::Illustration& illustration, bool sansVignetteEclatee);

    XMLGenerateurDefinitions* Gen() const { return static_cast<XMLGenerateurDefinitions*>(monGenerateur); }

    std::unique_ptr<XMLGenerateurDefinitions> Convertis(const std::string& texteCode, const UniChaine& vedette,
                                                        LectureAnnexes* lecture, bool indicateur = false);

    // ---- The annexes and the faulty locutions (over maLecture).
    void CollecteLocutionsFautives();
    void RemplisFormes();
    std::vector<UniChaine> DecoupeFormes(const std::string& texte, int genre, int nombre);
    UniChaine DonneFormeStylee(const std::string& piece, int genre);
    void RemplisAnnexes(bool indicateurCode);
    void AjouteNotes(const std::string& texteStyle, std::vector<UniChaine>& liste);
    void AjouteAffixes(const char* titre, uint16_t trait, uint16_t traitValeur);
    void RemplisFormesMot();
    void CollecteAlertesDico(CoocDico* dico);
    void CollecteAlertesCooc(CoocDico* dico, uint32_t liste);
    void CollecteAlertesRegime(CoocDico* dico, uint32_t liste);
    void CollecteAlertes(CoocDico* dico, uint32_t liste, uint8_t sorte);
    void CollecteAlertesTraits();
    void CollecteAlertesTrait(uint16_t sorte, uint16_t trait);
    void AnalyseMessageAlerte(const std::string& message, uint16_t code, int sorte);
    void AjouteLocutionFautive(const std::string& explication, uint16_t code,
                               XMLGenerateurDefinitions::LocutionFautive locution);
    bool ContientFormeDuMot(const UniChaine& expression) const;

    LectureAnnexes* maLecture = nullptr;
    InterfaceAnalexAbs* monInterface = nullptr;
    DicoDiacro* monDicoDiacro = nullptr;
    DicoHistorique* monDicoHistorique = nullptr;
    // The visual dictionary's data, not owned (null: none).
    panorel::AccesDonneesPanorel* mesDonneesPanorel = nullptr;
    // The entry's inflected forms, filled on first need.
    std::set<UniChaine> mesFormesMot;

    Tas* monTas = nullptr;
    std::string monTampon;  // the pending text
    std::string monTexteCode;
    std::size_t monIndex = 0;
    std::string monTitreEnAttente;
    Niveau* monNiveau = nullptr;
    bool monDansExemple = false;
    bool monModeLocutions = false;
    bool monTitreLocution = false;
    bool monDebutNiveau = false;
    bool monItaliqueOuvert = false;
    bool monAvecEtymologie = false;
    bool mesAnnexesDifferees = false;
    // The mark being read was dropped (its end completes nothing).
    bool maMarqueIgnoree = false;
};
