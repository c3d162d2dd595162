#include "engine/framework/LecteurTRIE.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <unordered_set>

struct LecteurTRIE::Trouve {
    // (terminal entry, end in the text) -> fewest differences and the word.
    std::map<std::pair<uint32_t, int>, std::pair<int, std::string>> mots;
    // The places walked: (node, position in the text, differences). A place
    // reached again (by another order of the same edits, or, in a damaged
    // tree, through a node two parents share) finds nothing the first walk
    // did not: in a tree a node has one path, so the same words with the
    // same differences, and a tie keeps the word found first.
    std::unordered_set<std::uint64_t> vus;
};

namespace {

bool ContientFF(const char* texte, int longueur)
{
    return longueur > 0 && std::memchr(texte, 0xFF, static_cast<std::size_t>(longueur)) != nullptr;
}

}  // namespace

void LecteurTRIE::DefinisArbre(uint32_t racine, const EntreeArbreAnglais* entrees, uint32_t nombre)
{
    maRacine = racine;
    mesEntrees = entrees;
    monNombre = entrees != nullptr ? nombre : 0;
}

void LecteurTRIE::Signale(const MotTrouveTRIE& mot) const
{
    if (monReceveur != nullptr) monReceveur(monContexte, mot);
}

bool LecteurTRIE::Cible(uint32_t valeur, uint32_t* noeud) const
{
    if (valeur < DonneesZaduzoduA::kDecalageNoeud) return false;
    *noeud = valeur - DonneesZaduzoduA::kDecalageNoeud;
    return *noeud < monNombre;
}

void LecteurTRIE::Cherche(const char* texte, int longueur)
{
    monMode = kRechercheExacte;
    if (texte == nullptr || longueur < 0 || ContientFF(texte, longueur) || maRacine >= monNombre) return;
    uint32_t noeud = maRacine;
    for (int position = 0;; ++position) {
        const int suivant = position < longueur ? static_cast<unsigned char>(texte[position]) : -1;
        bool avance = false;
        for (uint32_t i = noeud; i < monNombre; ++i) {
            const EntreeArbreAnglais& e = mesEntrees[i];
            if (e.octet == DonneesZaduzoduA::kFinNoeud) break;
            if (e.octet <= DonneesZaduzoduA::kDerniereTerminale) {
                MotTrouveTRIE mot;
                mot.noeud = noeud;
                mot.valeur = e.valeur;
                mot.octet = e.octet;
                mot.debutMot = texte;
                mot.finMot = texte + position;
                mot.finTexte = texte + longueur;
                Signale(mot);
                continue;
            }
            if (suivant < 0 || e.octet > suivant) break;
            if (e.octet == suivant) {
                avance = Cible(e.valeur, &noeud);
                break;
            }
        }
        if (!avance) return;
    }
}

void LecteurTRIE::ChercheApproximatif(const char* texte, int longueur)
{
    monMode = kRechercheApproximative;
    if (texte == nullptr || longueur < 0 || ContientFF(texte, longueur) || maRacine >= monNombre) return;
    Trouve trouves;
    monTexte = texte;
    maLongueur = longueur;
    monMot.clear();
    mesTrouves = &trouves;
    MarcheTolerante(maRacine, 0, 0);
    mesTrouves = nullptr;
    for (const auto& [cle, resultat] : trouves.mots) {
        const EntreeArbreAnglais& e = mesEntrees[cle.first];
        MotTrouveTRIE mot;
        mot.valeur = e.valeur;
        mot.octet = e.octet;
        mot.differences = resultat.first;
        mot.debutMot = resultat.second.data();
        mot.finMot = resultat.second.data() + resultat.second.size();
        mot.finTexte = texte + longueur;
        mot.debutEcrit = texte;
        mot.finEcrit = texte + cle.second;
        // The node of the terminal: the first entry of its run.
        uint32_t n = cle.first;
        while (n > 0 && mesEntrees[n - 1].octet <= DonneesZaduzoduA::kDerniereTerminale) --n;
        mot.noeud = n;
        Signale(mot);
    }
}

void LecteurTRIE::MarcheTolerante(uint32_t noeud, int position, int differences)
{
    auto* trouve = static_cast<Trouve*>(mesTrouves);
    const std::uint64_t place = (std::uint64_t{noeud} << 32) | (static_cast<std::uint64_t>(position) << 8) |
                                static_cast<std::uint64_t>(differences & 0xFF);
    if (!trouve->vus.insert(place).second) return;
    auto& mots = trouve->mots;
    const int suivant = position < maLongueur ? static_cast<unsigned char>(monTexte[position]) : -1;
    const bool tolere = differences < kMaxDifferences;
    const bool plusLong = static_cast<int>(monMot.size()) < kLongueurMaxMot;
    for (uint32_t i = noeud; i < monNombre; ++i) {
        const EntreeArbreAnglais& e = mesEntrees[i];
        if (e.octet == DonneesZaduzoduA::kFinNoeud) break;
        if (e.octet <= DonneesZaduzoduA::kDerniereTerminale) {
            if (monMot.empty()) continue;
            auto [it, nouveau] = mots.try_emplace({i, position}, differences, monMot);
            if (!nouveau && differences < it->second.first) it->second = {differences, monMot};
            continue;
        }
        uint32_t cible = 0;
        if (!plusLong || !Cible(e.valeur, &cible)) continue;
        monMot.push_back(static_cast<char>(e.octet));
        if (e.octet == suivant) {
            MarcheTolerante(cible, position + 1, differences);
        } else if (tolere) {
            // A byte replaced.
            if (suivant >= 0) MarcheTolerante(cible, position + 1, differences + 1);
            // Two bytes swapped: this edge is the text's next byte but one,
            // and the child's edge of the text's next byte follows.
            if (suivant >= 0 && position + 1 < maLongueur &&
                e.octet == static_cast<unsigned char>(monTexte[position + 1])) {
                for (uint32_t j = cible; j < monNombre; ++j) {
                    const EntreeArbreAnglais& f = mesEntrees[j];
                    if (f.octet == DonneesZaduzoduA::kFinNoeud || (f.octet > suivant && f.octet > 8)) break;
                    uint32_t petitFils = 0;
                    if (f.octet == suivant && Cible(f.valeur, &petitFils)) {
                        monMot.push_back(static_cast<char>(f.octet));
                        MarcheTolerante(petitFils, position + 2, differences + 1);
                        monMot.pop_back();
                        break;
                    }
                }
            }
        }
        // A byte missing from the text.
        if (tolere) MarcheTolerante(cible, position, differences + 1);
        monMot.pop_back();
    }
    // A byte added in the text.
    if (tolere && suivant >= 0) MarcheTolerante(noeud, position + 1, differences + 1);
}
