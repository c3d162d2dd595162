#include "app/corrector/CtrlCorr.h"

#include <algorithm>
#include <cstring>

#include "base/containers/Liste.h"
#include "base/containers/Tas.h"
#include "engine/words/AppariementMarques.h"
#include "engine/words/ArretTravailleurs.h"
#include "engine/words/CalculDifference.h"
#include "engine/words/CellulePhrase.h"

CtrlCorr::CtrlCorr() : monTasMarques(new Tas(8176, 8176)) {}

CtrlCorr::~CtrlCorr()
{
    OublieMarques();
    delete monTasMarques;
}

void CtrlCorr::PrepareMarquesBloc(const char* texte, std::int32_t longueur, std::int32_t debut)
{
    auto it = std::find_if(mesBlocs.begin(), mesBlocs.end(), [debut](const Bloc& b) { return b.debut == debut; });
    if (it != mesBlocs.end()) {
        delete it->marques;
        mesBlocs.erase(it);
    }
    auto* marques = new Liste();
    try {
        AppaireMarquesTexte(marques, monTasMarques, texte, longueur, debut);
    } catch (...) {
        delete marques;
        throw;
    }
    const std::int32_t n = (texte == nullptr || longueur < 0) ? 0 : longueur;
    mesBlocs.push_back({debut, debut + n, marques});
}

void CtrlCorr::OublieMarques()
{
    for (Bloc& b : mesBlocs) delete b.marques;
    mesBlocs.clear();
    monTasMarques->Vide();
}

Liste* CtrlCorr::DonneMarquesCellule(const CellulePhrase& cellule)
{
    for (const Bloc& b : mesBlocs)
        if (b.debut <= cellule.monDebut && cellule.monDebut < b.fin) return b.marques;
    return nullptr;
}

int CtrlCorr::ComparePositions(std::int32_t a, std::int32_t b) const
{
    return a < b ? -1 : a > b ? 1 : 0;
}

void CtrlCorr::AjouteCellule(CellulePhrase* cellule)
{
    if (cellule == nullptr) return;
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    if (std::find(mesCellules.begin(), mesCellules.end(), cellule) == mesCellules.end()) mesCellules.push_back(cellule);
}

void CtrlCorr::EnleveCellule(CellulePhrase* cellule)
{
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    mesCellules.erase(std::remove(mesCellules.begin(), mesCellules.end(), cellule), mesCellules.end());
}

void CtrlCorr::ArreteTravailleurs()
{
    gArretTravailleurs.store(true, std::memory_order_release);
    std::lock_guard<std::mutex> verrou(monMutexCellules);
    for (CellulePhrase* c : mesCellules) c->ReveilleAttente();
}

void CtrlCorr::RelanceTravailleurs()
{
    gArretTravailleurs.store(false, std::memory_order_release);
}

int CtrlCorr::ChercheSemblable(const char* nouveau, const std::vector<std::string>& anciennes, int depart, int borneMin,
                               int borneMax, bool tolerant)
{
    if (nouveau == nullptr || anciennes.empty()) return -1;
    borneMin = std::max(borneMin, 0);
    borneMax = std::min<int>(borneMax, static_cast<int>(anciennes.size()) - 1);
    if (borneMin > borneMax) return -1;
    const auto longueur = static_cast<std::int32_t>(std::strlen(nouveau));
    CalculDifference difference;
    int essais = 0;
    const auto essaie = [&](int i) {
        const std::string& ancienne = anciennes[static_cast<std::size_t>(i)];
        difference.InitialiseOctets(ancienne.data(), static_cast<std::int32_t>(ancienne.size()), nouveau, longueur);
        const bool semblable = difference.SontSemblables(tolerant && essais < 3);
        ++essais;
        return semblable;
    };
    for (int ecart = 0; depart - ecart >= borneMin || depart + ecart <= borneMax; ++ecart) {
        const int avant = depart - ecart;
        if (avant >= borneMin && avant <= borneMax && essaie(avant)) return avant;
        const int apres = depart + ecart;
        if (ecart > 0 && apres >= borneMin && apres <= borneMax && essaie(apres)) return apres;
    }
    return -1;
}

std::vector<std::int32_t> CtrlCorr::ApparieListesPhrases(const std::vector<std::string>& anciennes,
                                                         const std::vector<std::string>& nouvelles)
{
    std::vector<const char*> a;
    std::vector<const char*> b;
    for (const std::string& s : anciennes) a.push_back(s.c_str());
    for (const std::string& s : nouvelles) b.push_back(s.c_str());
    std::vector<std::int32_t> correspondance(nouvelles.size(), -1);
    if (nouvelles.empty()) return correspondance;
    CalculDifference difference;
    difference.InitialiseAvecComparaison(a.data(), static_cast<std::int32_t>(a.size()), b.data(),
                                         static_cast<std::int32_t>(b.size()), ComparaisonChaines);
    difference.DonneCorrespondance(correspondance.data());
    const auto trouvees = static_cast<std::size_t>(
        std::count_if(correspondance.begin(), correspondance.end(), [](std::int32_t i) { return i >= 0; }));
    const std::size_t restantes = nouvelles.size() - trouvees;
    if (trouvees * 10 < nouvelles.size() * 3 && restantes <= 3) {
        std::vector<bool> prises(anciennes.size(), false);
        for (std::int32_t i : correspondance)
            if (i >= 0) prises[static_cast<std::size_t>(i)] = true;
        for (std::size_t j = 0; j < nouvelles.size(); ++j) {
            if (correspondance[j] >= 0) continue;
            const int i = ChercheSemblable(nouvelles[j].c_str(), anciennes, static_cast<int>(j), 0,
                                           static_cast<int>(anciennes.size()) - 1, false);
            if (i >= 0 && !prises[static_cast<std::size_t>(i)]) {
                correspondance[j] = i;
                prises[static_cast<std::size_t>(i)] = true;
            }
        }
    }
    return correspondance;
}
