/*
 * Stands in for the word model and the dictionary articles, so that the combinations code can run
 * without either. A test declares an InstallationDoubles, which registers both services, then
 * describes its words as MotFactice records and passes them as Mot pointers through VersMot. The
 * code under test hands these pointers back to the services, which recover the record with DeMot
 * and answer from its fields. Words requested by lexeme number are copied from the models the test
 * has registered. The installation must outlive every use of the services and of the words they
 * built.
 */
#pragma once
// Doubles of the word model and of the dictionary articles for the
// combinations tests: words are plain records handed out as opaque Mot
// pointers.

#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/lexicon/combi/CitationCombi.h"
#include "engine/lexicon/combi/ServicesCombi.h"

namespace doubles_combi {

// A word as plain data. The defaults describe a usable word of category 45, so a test sets only
// the fields it needs.
struct MotFactice {
    uint32_t lexie = 0;
    uint32_t lexieBase = 0;  // 0: the lexeme
    int categorie = 45;
    int categorieCombi = 0;  // 0: the category
    int codeConnu = -1;      // known-lexeme code of the reading
    std::string forme, canonique;
    std::set<int> traits;
    int rang = 1;
    std::vector<int> sens;
    std::map<int, std::string> gloses;
    std::map<int, std::string> formesVerbales;                  // by form number
    std::map<std::pair<int, int>, std::string> formesFlechies;  // (gender, number)
    std::map<std::pair<int, int>, std::string> formesVariantes;
    bool variable = false;
    bool avoir = true;
    bool alternatives = false;
    bool variante = false;
    int options = 4096;
    uint32_t lexieApparentee = 0;
};

// The result is only a handle: no Mot exists behind it, so it may be passed around and given to
// DeMot but not used as a Mot. It is valid as long as the record is.
inline Mot* VersMot(MotFactice* m)
{
    return reinterpret_cast<Mot*>(m);
}
// Accepts only pointers made by VersMot. It drops const so that reading and changing services can
// share it.
inline MotFactice* DeMot(const Mot* m)
{
    return reinterpret_cast<MotFactice*>(const_cast<Mot*>(m));
}

class ServicesMotFactices : public combi2::ServicesMotCombi {
public:
    // The model of the words built for a lexeme.
    std::map<uint32_t, MotFactice> modeles;
    // A deque because adding at its end does not move the elements already there; the pointers
    // handed out by Nouveau stay valid while more words are built.
    std::deque<MotFactice> construits;
    // Counts the calls to DonneMotDeLexie only; related readings are not included.
    int nbConstruits = 0;

    // Creates the model or resets its category and forms, leaving its other fields as they were.
    // The reference stays valid when models are added, so a test can go on setting fields.
    MotFactice& Modele(uint32_t lexie, int categorie, const std::string& forme)
    {
        MotFactice& m = modeles[lexie];
        m.lexie = lexie;
        m.categorie = categorie;
        m.forme = m.canonique = forme;
        return m;
    }
    // Stores a copy, so a change made to one built word reaches neither its model nor the other
    // words.
    Mot* Nouveau(const MotFactice& m)
    {
        construits.push_back(m);
        return VersMot(&construits.back());
    }

    Mot* DonneMotDeLexie(Analex*, uint32_t lexie, int categorie, Tas*) override
    {
        ++nbConstruits;
        // A registered model wins over the category asked for. Without one, a word is made up from
        // the arguments: lexeme 7 gets the form "mot7".
        auto it = modeles.find(lexie);
        if (it == modeles.end()) {
            MotFactice m;
            m.lexie = lexie;
            m.categorie = categorie;
            m.forme = m.canonique = "mot" + std::to_string(lexie);
            return Nouveau(m);
        }
        return Nouveau(it->second);
    }
    int DonneCategorie(const Mot* m) override { return DeMot(m)->categorie; }
    int DonneCategorieCombi(const Mot* m) override
    {
        // Zero means not set, so the ordinary category answers.
        return DeMot(m)->categorieCombi ? DeMot(m)->categorieCombi : DeMot(m)->categorie;
    }
    uint32_t DonneNoLexie(const Mot* m) override { return DeMot(m)->lexie; }
    uint32_t DonneNoLexieBase(const Mot* m) override
    {
        return DeMot(m)->lexieBase ? DeMot(m)->lexieBase : DeMot(m)->lexie;
    }
    bool EstLexie(const Mot* m, int code) override { return DeMot(m)->codeConnu == code; }
    bool ATrait(const Mot* m, int t) override { return DeMot(m)->traits.count(t) != 0; }
    int DonneRang(const Mot* m) override { return DeMot(m)->rang; }
    std::string DonneForme(const Mot* m) override { return DeMot(m)->forme; }
    std::string DonneFormeCanonique(const Mot* m) override { return DeMot(m)->canonique; }
    std::string DonneFormeVerbale(Mot* m, int forme, int, int, int) override
    {
        // An unlisted form gives an empty string, which lets a test describe a word that lacks
        // that form.
        auto it = DeMot(m)->formesVerbales.find(forme);
        return it == DeMot(m)->formesVerbales.end() ? std::string() : it->second;
    }
    std::string DonneFormeFlechie(Mot* m, int genre, int nombre, int) override
    {
        MotFactice* f = DeMot(m);
        // Once MetsFormeVariante has been called on the word, its forms come from the second
        // table; no service switches it back.
        const auto& formes = f->variante ? f->formesVariantes : f->formesFlechies;
        auto it = formes.find({genre, nombre});
        return it == formes.end() ? std::string() : it->second;
    }
    bool EstNomOuAdjectifVariable(const Mot* m) override { return DeMot(m)->variable; }
    void MetsFormeVariante(Mot* m) override { DeMot(m)->variante = true; }
    bool AFormesAlternatives(const Mot* m) override { return DeMot(m)->alternatives; }
    Mot* DonneLectureConjugaison(Mot*) override { return nullptr; }
    bool SeConjugueAvecAvoir(const Mot* m) override { return DeMot(m)->avoir; }
    int DonneOptionsGraphie(const Mot* m) override { return DeMot(m)->options; }
    void AppliqueOptionsGraphie(Mot* m, int options) override { DeMot(m)->options = options; }
    std::vector<int> DonneListeSens(const Mot* m) override { return DeMot(m)->sens; }
    std::string DonneGloseSens(const Mot* m, int sens, int) override
    {
        auto it = DeMot(m)->gloses.find(sens);
        // A sense without a gloss still gets a distinct text: sense 3 reads "sens 3".
        return it == DeMot(m)->gloses.end() ? "sens " + std::to_string(sens) : it->second;
    }
    bool ALectureApparentee(const Mot* m) override { return DeMot(m)->lexieApparentee != 0; }
    Mot* DonneLectureApparentee(Mot* m) override
    {
        // The related word carries its lexeme number only: it does not look for a model, so its
        // category is 45 and its form empty. ALectureApparentee tells beforehand whether there is
        // one.
        MotFactice f;
        f.lexie = DeMot(m)->lexieApparentee;
        return Nouveau(f);
    }
    std::string DonneLibelle(const Mot* m, int) override { return DeMot(m)->forme; }
};

class ServicesArticlesFactices : public combi2::ServicesArticlesCombi {
public:
    // Writes a flat text holding the title and the citations in order, so that a test can compare
    // it whole. Sources are left out.
    UniChaine EcrisArticleCitations(const Mot*, const UniChaine& titre,
                                    const std::vector<combi2::CitationCombi>& citations) override
    {
        std::string s = "<article titre=\"" + std::string(titre.PreteCString(UniChaine::kCodageMacRoman)) + "\">";
        for (const auto& c : citations) s += "<c>" + c.texte + "</c>";
        s += "</article>";
        return UniChaine(s.c_str(), UniChaine::kCodageMacRoman, static_cast<int>(s.size()));
    }
    std::string EtiquetteNiveau(int niveau, const std::string& texte) override
    {
        // Makes the level visible in the text: level 1 with "Autres (2)" gives "{1}Autres (2)".
        return "{" + std::to_string(niveau) + "}" + texte;
    }
};

// Installs the doubles for the life of a test and removes them after.
struct InstallationDoubles {
    // The services are members and are registered by address, so this object must stay in place
    // while it is installed.
    ServicesMotFactices mots;
    ServicesArticlesFactices articles;
    InstallationDoubles()
    {
        combi2::InstalleServicesMotCombi(&mots);
        combi2::InstalleServicesArticlesCombi(&articles);
    }
    // The body runs before the members are destroyed, so no registered pointer outlives its
    // service.
    ~InstallationDoubles()
    {
        combi2::InstalleServicesMotCombi(nullptr);
        combi2::InstalleServicesArticlesCombi(nullptr);
        // The constructor installs no such table; clearing it here keeps one set by a test from
        // reaching the next.
        combi2::InstalleTableLexiesConnues(nullptr);
    }
};

}  // namespace doubles_combi
