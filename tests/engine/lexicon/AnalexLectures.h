#pragma once
// An analyser for the tests of the word lookup: it records each reading the
// lexicon makes (lexeme number, category, features, form, corrections, marks)
// and gives the records its pools and lexicon.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "engine/lexicon/Lexie.h"
#include "engine/lexicon/ServicesAnalexLexie.h"

namespace essai_lexique {

struct LectureEnregistree {
    int32_t noLexie = 0;
    int categorie = 0;
    int classeFlexion = 0;  // gender class x 4 + number class
    std::string forme;      // the candidate text
    int longueur = 0;       // length matched in the text
    int corrections = 0;
    bool verbe = false;
    int modele = 0;  // verbs: model and ending class
    int classeTerminaison = 0;
    int32_t adresse = 0;       // verbs: the entry position
    Lexie* lexie = nullptr;    // other readings: the lexeme record
    bool explication = false;  // marked by MarqueExplicationLecture
    uint8_t marques[2] = {0, 0};
    bool espaceSaute = false;
    int fautive = 0;                             // the ending analysis's mark, or a verb's variant marks
    SorteLecture sorte = SorteLecture::kSimple;  // how the reading is wrapped
    int noJeton = 0;
};

class AnalexLectures : public ServicesAnalexLexie {
public:
    Mot* DonneMot(const char*, int, int32_t, int) override { return nullptr; }
    void AttacheAPremiereListe(Mot*, Mot*) override {}
    bool AttacheALaLectureGouvernante(Mot*, Mot*) override { return false; }
    Dico* DonneDico() override { return monDico; }
    Tas* DonneTas() override { return &monTas; }
    Tas* DonneTasMots() override { return &monTasMots; }

    Mot* FabriqueLecture(const DemandeLecture& d, Lexie* lexie, SorteLecture sorte, int noJeton, const char* texte,
                         int longueur) override
    {
        auto l = std::make_unique<LectureEnregistree>();
        l->noLexie = d.noLexie;
        l->categorie = d.categorie;
        l->classeFlexion = d.classeFlexion;
        l->forme.assign(texte, static_cast<std::size_t>(longueur));
        l->longueur = d.longueur;
        l->corrections = d.nbCorrections;
        l->lexie = lexie;
        l->fautive = d.terminaisonFautive;
        l->sorte = sorte;
        l->noJeton = noJeton;
        mesEnAttente.push_back(std::move(l));
        return reinterpret_cast<Mot*>(mesEnAttente.back().get());
    }
    void MetsMarquesLecture(Mot* lecture, uint8_t premiere, uint8_t seconde, uint8_t) override
    {
        auto* l = reinterpret_cast<LectureEnregistree*>(lecture);
        l->marques[0] = premiere;
        l->marques[1] = seconde;
    }
    bool VerifieAbreviation(Mot* lecture, const char*, const char*) override
    {
        auto* l = reinterpret_cast<LectureEnregistree*>(lecture);
        l->espaceSaute = monEtatRecherche.espaceSaute;
        mesLectures.push_back(*l);
        mesAdresses.push_back(l);
        return true;
    }
    void MarqueExplicationLecture(Mot* lecture) override
    {
        auto* l = reinterpret_cast<LectureEnregistree*>(lecture);
        for (std::size_t i = 0; i < mesAdresses.size(); ++i)
            if (mesAdresses[i] == l) mesLectures[i].explication = true;
    }
    bool ConstruisLectureVerbe(const LectureVerbe& v) override
    {
        LectureEnregistree l;
        l.noLexie = v.demande.noLexie;
        l.categorie = v.demande.categorie;
        l.forme = v.forme;
        l.longueur = v.demande.longueur;
        l.corrections = v.demande.nbCorrections;
        l.verbe = true;
        l.modele = v.modele;
        l.classeTerminaison = v.classeTerminaison;
        l.adresse = v.adresse;
        l.lexie = v.lexieUsager;
        l.fautive = v.variantes;
        mesLectures.push_back(l);
        mesAdresses.push_back(nullptr);
        return true;
    }

    void Vide()
    {
        mesLectures.clear();
        mesAdresses.clear();
        mesEnAttente.clear();
    }
    EtatRechercheMots& Etat() { return monEtatRecherche; }

    Tas monTas{8192, 8192};
    Tas monTasMots{1 << 20, 1 << 20};
    Dico* monDico = nullptr;
    std::vector<LectureEnregistree> mesLectures;

private:
    std::vector<const LectureEnregistree*> mesAdresses;
    std::vector<std::unique_ptr<LectureEnregistree>> mesEnAttente;
};

}  // namespace essai_lexique
