/*
 * Stands in for the engine behind the definitions converter: LectureEssai answers LectureAnnexes
 * queries from public fields, and InterfaceFormes supplies forms to code that queries by record. A
 * test fills the fields first, then hands the object over; guidesDemandes and relationsDemandees
 * work the other way and keep what the caller asked for. Several lookups use operator[], so a key
 * the test did not set gives an empty text, zero, null or an empty list instead of a failure.
 */
#pragma once
// What the tests of the definitions converter's annexes and its fuzzing
// harness share: a reading whose every answer the test sets, and a query
// interface that gives the test's forms for any record.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionaries/articles/LectureAnnexes.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"
#include "tests/dictionaries/articles/ArticleEssai.h"

namespace article_essai {

// A reading whose answers the test sets (lexeme 1234, a noun "sens"
// without forms, frequency -1, no alerts).
struct LectureEssai : LectureAnnexes {
    uint16_t categorie = 45;
    std::set<uint16_t> traits;
    std::string formeLexie = "sens";
    // Genders and numbers must be 1 or 2, since both are used as indexes after subtracting 1:
    // gender 2, number 1 is formes[1][0].
    std::string formes[2][2];             // [gender - 1][number - 1]
    std::map<int, uint16_t> codesFormes;  // by gender * 10 + number
    std::map<int, std::string> conjugaisons;
    bool conjugable = false;
    std::map<uint16_t, std::string> textesTraits;
    std::string notesEntree, notesFlexion, notesProscrites;
    std::vector<std::pair<uint16_t, int32_t>> abreviations;
    std::map<int32_t, LectureLiee> liees;
    std::optional<LectureVoir> voir;
    std::map<uint16_t, std::vector<int32_t>> conditions;
    std::vector<int> regles;
    std::map<int, UniChaine> guides;
    // The verb kind and flag the last request of guide entries gave.
    std::pair<uint8_t, bool> guidesDemandes{0xFF, false};
    int frequence = -1;
    // Not owned: nothing here deletes this dictionary or those of dicosRelation, so the test keeps
    // them alive.
    CoocDico* dico = nullptr;
    // DonneZoneConditions hands out a pointer into this vector, so it must not be resized while a
    // caller holds that pointer.
    std::vector<uint8_t> zone;
    std::map<uint16_t, uint32_t> valeursTraits;
    std::map<uint32_t, CoocDico*> dicosRelation;
    std::vector<std::tuple<uint32_t, uint16_t, uint16_t, uint32_t>> relationsDemandees;
    std::map<uint32_t, std::vector<Alerte>> alertes;  // by list value

    Mot* DonneMot() override { return nullptr; }
    uint16_t DonneCategorie() const override { return categorie; }
    bool ATrait(uint16_t code) const override { return traits.count(code) > 0; }
    int32_t DonneNoLexie() const override { return 1234; }
    std::string DonneFormeLexie() const override { return formeLexie; }
    bool EstDuDicoPerso() const override { return false; }
    bool SansFormesFlechies() const override { return false; }
    // The exact opposite of EstVerbeConjugable, so setting conjugable alone turns the noun into a
    // verb.
    bool AFlexionNominale() const override { return !conjugable; }
    bool EstVerbeConjugable() const override { return conjugable; }
    int DonneOptionAffichage() const override { return 0; }
    std::string Flechis(int genre, int nombre, int, uint16_t* code) override
    {
        // The key for gender 2, number 1 is 21. A form without a code gets 149, so the caller's
        // variable is written in either case.
        const auto c = codesFormes.find(genre * 10 + nombre);
        *code = c != codesFormes.end() ? c->second : 149;
        return formes[genre - 1][nombre - 1];
    }
    std::string Conjugue(int code, int) override { return conjugaisons[code]; }
    // The added "!" lets a test tell a displayed form from the one Flechis returns: "chat" comes
    // out as "chat!". Only the first number's slot is read.
    UniChaine DonneFormeAffichee(int, int genre) override { return U(formes[genre - 1][0].c_str()) + U("!"); }
    std::string DonneTexteTrait(uint16_t code, int) override { return textesTraits[code]; }
    std::string EcrisNotesEntree(bool) override { return notesEntree; }
    std::string EcrisNotesFlexion() override { return notesFlexion; }
    std::string EcrisNotesProscrites(bool) override { return notesProscrites; }
    std::vector<std::pair<uint16_t, int32_t>> DonneAbreviations() override { return abreviations; }
    std::optional<LectureLiee> DonneMotLie(int32_t numero, int) override
    {
        // Searched with find, so an unknown number gives nullopt and not an empty linked reading.
        const auto l = liees.find(numero);
        if (l == liees.end()) return std::nullopt;
        return l->second;
    }
    std::optional<LectureVoir> DonneLectureVoir() override { return voir; }
    std::vector<int32_t> DonneValeursConditions(uint16_t trait) override { return conditions[trait]; }
    std::vector<int> DonneReglesGuides(uint8_t sorteVerbe, bool drapeau) override
    {
        // Recorded before the answer, so the arguments can be checked even when regles is empty.
        guidesDemandes = {sorteVerbe, drapeau};
        return regles;
    }
    std::optional<UniChaine> DonneArticleGuide(int regle) override
    {
        const auto g = guides.find(regle);
        if (g == guides.end()) return std::nullopt;
        return g->second;
    }
    int DonneIndiceFrequence() override { return frequence; }
    Analex* DonneAnalex() override { return nullptr; }
    int32_t DonneNoLexieHistorique() override { return 1234; }
    CoocDico* DonneCoocDico() override { return dico; }
    std::pair<const uint8_t*, std::size_t> DonneZoneConditions() override { return {zone.data(), zone.size()}; }
    uint32_t DonneValeurTrait(uint16_t code) override { return valeursTraits[code]; }
    CoocDico* CreeCoocDicoRelation(uint32_t decalage, uint16_t sorte, uint16_t trait, uint32_t valeur) override
    {
        // All four arguments are kept in call order, but the offset alone selects the dictionary
        // returned below.
        relationsDemandees.emplace_back(decalage, sorte, trait, valeur);
        return dicosRelation[decalage];
    }
    std::vector<Alerte> DonneAlertes(CoocDico*, uint32_t liste, uint8_t) override { return alertes[liste]; }
};

// The forms of a record: the test's list.
struct InterfaceFormes : InterfaceAnalexVide {
    std::vector<const char*> formes;
    MotResultat* CreeMotResultatTexte(std::int32_t numero, const UniChaine& texte, Tas*) override
    {
        // Nothing here keeps the pointer, so the record passes to the caller.
        auto* r = new MotResultat;
        // The record holds its texts as Mac Roman bytes, hence the conversion. The category is 45
        // whatever the number, and null affixes leave the prefix and suffix empty.
        r->RemplisMotResultat(numero, texte.PreteCString(UniChaine::kCodageMacRoman), 45, nullptr, nullptr);
        return r;
    }
    void DonneFormes(const MotResultat&, std::set<UniChaine>& sortie) override
    {
        // The set sorts and merges: "chats", "chat", "chats" leave two forms.
        for (const char* f : formes) sortie.insert(U(f));
    }
};

}  // namespace article_essai
