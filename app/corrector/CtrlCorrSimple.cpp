#include "app/corrector/CtrlCorrSimple.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/FilTravailleurAnalyse.h"
#include "base/containers/IterListe.h"
#include "base/containers/Liste.h"
#include "base/containers/ListeD.h"
#include "base/io/Fichier.h"
#include "base/text/UniChemin.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/CellulePhrase.h"
#include "engine/words/Segmentation.h"
#include "settings/PrefsTemp.h"

CtrlCorrSimple::CtrlCorrSimple() : monInterfaceAnalex(std::make_unique<InterfaceAnalex>())
{
    if (monInterfaceAnalex->DonneAnalex() == nullptr)
        throw std::runtime_error("the lexicon could not be opened: no analysis is possible");
}

CtrlCorrSimple::~CtrlCorrSimple()
{
    if (DonneCtrlCourant() == this) {
        LanceTravail(nullptr);
        AttendsTravailleursInactifs();
    }
}

Analex* CtrlCorrSimple::DonneAnalex()
{
    return monInterfaceAnalex->DonneAnalex();
}

void CtrlCorrSimple::DecoupePhrases(const char* texte, Liste& liste)
{
    const auto n = static_cast<std::int32_t>(texte != nullptr ? std::strlen(texte) : 0);
    NouvelleListeDelimiteurs();
    if (n == 0) return;
    AppaireMarquesTexte(mesDelimiteurs, monTasDelimiteurs, texte, n, 0);
    std::vector<char> tampon(kTamponPhrase);
    CellulePhrase* precedente = nullptr;
    std::int32_t position = 0;
    while (position < n) {
        std::int32_t debut = 0;
        std::int16_t espacesApres = 0;
        std::int16_t sautsApres = 0;
        std::uint8_t finAutre = 0;
        const std::int32_t longueur = DonnePhraseSuivante(DonneAnalex(), texte, n, position, tampon.data(),
                                                          kTamponPhrase, debut, espacesApres, sautsApres, finAutre);
        if (longueur < 1) continue;
        auto* cellule =
            new CellulePhrase(tampon.data(), debut, precedente, espacesApres, sautsApres, finAutre != 0, this);
        liste.AjouteFin(cellule);
        precedente = cellule;
    }
}

void CtrlCorrSimple::CorrigeListe(Liste& liste)
{
    PrefsTemp reglages;
    // The controller's list takes the cells over; the caller's list only
    // gives them up, so no cell has two owners.
    EnlevePhrases();
    while (liste.Grandeur > 0) AjoutePhrase(static_cast<CellulePhrase*>(liste.EnlevePremier()));
    RecommenceDistribution();
    AnalyseTout(this);
    if (DonneCtrlCourant() == this) LanceTravail(nullptr);
    PlaceAffichages();
}

void CtrlCorrSimple::PlaceAffichages()
{
    std::int32_t position = 0;
    for (const Cellule* c = maListePhrases->Debut; c != nullptr; c = c->suivant) {
        Affichage* affichage = DonneAffichage(static_cast<CellulePhrase*>(c->donnee));
        if (affichage == nullptr) continue;
        affichage->maPosition = position;
        affichage->maPositionOrig = position;
        position += affichage->maLongueur;
    }
}

std::int32_t CtrlCorrSimple::CorrigeTexte(const char* texte)
{
    Liste locale;
    try {
        DecoupePhrases(texte, locale);
    } catch (...) {
        while (locale.Grandeur > 0) delete static_cast<CellulePhrase*>(locale.EnlevePremier());
        throw;
    }
    const auto nb = static_cast<std::int32_t>(locale.Grandeur);
    CorrigeListe(locale);
    return nb;
}

std::int32_t CtrlCorrSimple::CorrigeEtCollecte(const char* texte, std::vector<Souligne*>& detections)
{
    CorrigeTexte(texte);
    IterListe it(maListePhrases);
    void* v = nullptr;
    while (it.Suivant(&v)) {
        Affichage* affichage = DonneAffichage(static_cast<CellulePhrase*>(v));
        if (affichage != nullptr) affichage->CollecteSoulignes(detections);
    }
    return 0;
}

std::int32_t CtrlCorrSimple::CorrigeFichier(const std::string& chemin)
{
    bdx::Fichier fichier(UniChemin(chemin.c_str()), 2);
    long taille = 0;
    std::unique_ptr<char[]> texte(fichier.DonneToutLeTexte(&taille));
    return CorrigeTexte(texte.get());
}
