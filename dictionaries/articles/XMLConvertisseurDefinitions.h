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

#include <memory>
#include <string>

#include "base/text/UniChaine.h"
#include "dictionaries/articles/XMLConvertisseurOuvrage.h"
#include "dictionaries/articles/XMLGenerateurDefinitions.h"

class Tas;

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

    XMLGenerateurDefinitions* Gen() const { return static_cast<XMLGenerateurDefinitions*>(monGenerateur); }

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
