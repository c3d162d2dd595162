#include "platform/legacyfiles/FichierRessources.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <mutex>
#include <sstream>

namespace plat {

namespace {

constexpr std::uint16_t kVersion = 1;

class Lecteur {
public:
    Lecteur(const std::uint8_t* octets, std::size_t taille) : p(octets), reste(taille) {}
    bool Octets(std::size_t n, const std::uint8_t*& debut)
    {
        if (n > reste) return false;
        debut = p;
        p += n;
        reste -= n;
        return true;
    }
    template <typename T>
    bool Entier(T& valeur)
    {
        const std::uint8_t* d = nullptr;
        if (!Octets(sizeof(T), d)) return false;
        std::uint64_t v = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) v = (v << 8) | d[i];
        valeur = static_cast<T>(v);
        return true;
    }
    std::size_t Reste() const { return reste; }

private:
    const std::uint8_t* p;
    std::size_t reste;
};

template <typename T>
void EcrisEntier(std::vector<std::uint8_t>& o, T valeur)
{
    const auto v = static_cast<std::uint64_t>(valeur);
    for (int i = static_cast<int>(sizeof(T)) - 1; i >= 0; --i) o.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

struct FichierOuvert {
    std::string chemin;
    bool ecriture = false;
    CarteRessources carte;
};

std::mutex gVerrou;
std::map<std::int16_t, FichierOuvert> gOuverts;
std::int16_t gCourant = -1;
std::int16_t gProchain = 1;
std::int16_t gErreur = 0;

// Writes the table beside its document: a new file put in place, so a
// failed write leaves the old one whole.
std::int16_t Enregistre(const FichierOuvert& f)
{
    if (!f.ecriture) return kErrPermissionEcriture;
    const std::vector<std::uint8_t> octets = f.carte.Ecris();
    const std::string provisoire = f.chemin + ".tmp";
    {
        std::ofstream sortie(provisoire, std::ios::binary | std::ios::trunc);
        if (!sortie) return kErrEntreeSortie;
        sortie.write(reinterpret_cast<const char*>(octets.data()), static_cast<std::streamsize>(octets.size()));
        if (!sortie) {
            std::remove(provisoire.c_str());
            return kErrEntreeSortie;
        }
    }
    if (std::rename(provisoire.c_str(), f.chemin.c_str()) != 0) {
        std::remove(provisoire.c_str());
        return kErrEntreeSortie;
    }
    return 0;
}

FichierOuvert* Courant()
{
    auto it = gOuverts.find(gCourant);
    return it == gOuverts.end() ? nullptr : &it->second;
}

}  // namespace

bool CarteRessources::Lis(const std::uint8_t* octets, std::size_t taille, CarteRessources& carte)
{
    carte.mesRessources.clear();
    Lecteur l(octets, taille);
    const std::uint8_t* magique = nullptr;
    std::uint16_t version = 0;
    std::uint32_t nombre = 0;
    if (!l.Octets(4, magique) || std::string(reinterpret_cast<const char*>(magique), 4) != "ELRS" ||
        !l.Entier(version) || version != kVersion || !l.Entier(nombre))
        return false;
    std::map<Cle, Ressource> lues;
    for (std::uint32_t i = 0; i < nombre; ++i) {
        std::uint32_t type = 0;
        std::int16_t id = 0;
        std::uint16_t longueurNom = 0;
        std::uint32_t longueur = 0;
        const std::uint8_t* nom = nullptr;
        const std::uint8_t* donnees = nullptr;
        if (!l.Entier(type) || !l.Entier(id) || !l.Entier(longueurNom) || !l.Octets(longueurNom, nom) ||
            !l.Entier(longueur) || !l.Octets(longueur, donnees))
            return false;
        // In the order of their keys, as the table writes them: one file for
        // one table, and a resource given twice is out of order too.
        const Cle cle{type, id};
        if (!lues.empty() && !(lues.rbegin()->first < cle)) return false;
        Ressource r;
        r.nom.assign(reinterpret_cast<const char*>(nom), longueurNom);
        r.donnees.assign(donnees, donnees + longueur);
        lues.emplace_hint(lues.end(), cle, std::move(r));
    }
    if (l.Reste() != 0) return false;
    carte.mesRessources = std::move(lues);
    return true;
}

std::vector<std::uint8_t> CarteRessources::Ecris() const
{
    std::vector<std::uint8_t> o = {'E', 'L', 'R', 'S'};
    EcrisEntier(o, kVersion);
    EcrisEntier(o, static_cast<std::uint32_t>(mesRessources.size()));
    for (const auto& [cle, r] : mesRessources) {
        EcrisEntier(o, cle.first);
        EcrisEntier(o, cle.second);
        const std::size_t n = std::min<std::size_t>(r.nom.size(), 0xFFFF);
        EcrisEntier(o, static_cast<std::uint16_t>(n));
        o.insert(o.end(), r.nom.begin(), r.nom.begin() + static_cast<std::ptrdiff_t>(n));
        EcrisEntier(o, static_cast<std::uint32_t>(r.donnees.size()));
        o.insert(o.end(), r.donnees.begin(), r.donnees.end());
    }
    return o;
}

const CarteRessources::Ressource* CarteRessources::Trouve(OSType type, std::int16_t id) const
{
    auto it = mesRessources.find(Cle{type, id});
    return it == mesRessources.end() ? nullptr : &it->second;
}

CarteRessources::Ressource* CarteRessources::Trouve(OSType type, std::int16_t id)
{
    auto it = mesRessources.find(Cle{type, id});
    return it == mesRessources.end() ? nullptr : &it->second;
}

void CarteRessources::Mets(OSType type, std::int16_t id, Ressource ressource)
{
    mesRessources[Cle{type, id}] = std::move(ressource);
}

bool CarteRessources::operator==(const CarteRessources& autre) const
{
    if (mesRessources.size() != autre.mesRessources.size()) return false;
    auto a = mesRessources.begin();
    auto b = autre.mesRessources.begin();
    for (; a != mesRessources.end(); ++a, ++b)
        if (a->first != b->first || a->second.nom != b->second.nom || a->second.donnees != b->second.donnees)
            return false;
    return true;
}

std::string CheminFichierRessources(const std::string& cheminDocument)
{
    return cheminDocument + ".rsrc";
}

std::int16_t OuvreFichierRessources(const std::string& cheminDocument, bool ecriture)
{
    std::lock_guard verrou(gVerrou);
    FichierOuvert f;
    f.chemin = CheminFichierRessources(cheminDocument);
    f.ecriture = ecriture;
    std::ifstream entree(f.chemin, std::ios::binary);
    if (entree) {
        const std::vector<std::uint8_t> octets((std::istreambuf_iterator<char>(entree)),
                                               std::istreambuf_iterator<char>());
        if (!CarteRessources::Lis(octets.data(), octets.size(), f.carte)) {
            gErreur = kErrCarteIllisible;
            return -1;
        }
    } else if (!ecriture) {
        gErreur = kErrFichierRessourcesAbsent;
        return -1;
    } else if (const std::int16_t e = Enregistre(f); e != 0) {
        gErreur = e;
        return -1;
    }
    if (gProchain <= 0) gProchain = 1;
    const std::int16_t ref = gProchain++;
    gOuverts.emplace(ref, std::move(f));
    gCourant = ref;
    gErreur = 0;
    return ref;
}

void FermeFichierRessources(std::int16_t ref)
{
    std::lock_guard verrou(gVerrou);
    if (gOuverts.erase(ref) == 0) {
        gErreur = kErrFichierRessourcesAbsent;
        return;
    }
    // The file opened most recently becomes current.
    if (gCourant == ref) gCourant = gOuverts.empty() ? -1 : gOuverts.rbegin()->first;
    gErreur = 0;
}

std::int16_t FichierRessourcesCourant()
{
    std::lock_guard verrou(gVerrou);
    return gCourant;
}

void UtiliseFichierRessources(std::int16_t ref)
{
    std::lock_guard verrou(gVerrou);
    if (gOuverts.count(ref) == 0) {
        gErreur = kErrFichierRessourcesAbsent;
        return;
    }
    gCourant = ref;
    gErreur = 0;
}

std::int16_t ErreurRessources()
{
    std::lock_guard verrou(gVerrou);
    return gErreur;
}

bool LisRessource(OSType type, std::int16_t id, std::vector<std::uint8_t>& donnees)
{
    std::lock_guard verrou(gVerrou);
    FichierOuvert* f = Courant();
    if (f == nullptr) {
        gErreur = kErrFichierRessourcesAbsent;
        return false;
    }
    const CarteRessources::Ressource* r = f->carte.Trouve(type, id);
    if (r == nullptr) {
        gErreur = kErrRessourceAbsente;
        return false;
    }
    donnees = r->donnees;
    gErreur = 0;
    return true;
}

std::int16_t AjouteRessource(OSType type, std::int16_t id, const std::vector<std::uint8_t>& donnees,
                             const std::string& nom)
{
    std::lock_guard verrou(gVerrou);
    FichierOuvert* f = Courant();
    if (f == nullptr) return gErreur = kErrFichierRessourcesAbsent;
    if (!f->ecriture) return gErreur = kErrPermissionEcriture;
    if (f->carte.Trouve(type, id) != nullptr) return gErreur = kErrEntreeSortie;
    CarteRessources copie = f->carte;
    f->carte.Mets(type, id, CarteRessources::Ressource{nom, donnees});
    gErreur = Enregistre(*f);
    if (gErreur != 0) f->carte = std::move(copie);
    return gErreur;
}

std::int16_t RemplaceRessource(OSType type, std::int16_t id, const std::vector<std::uint8_t>& donnees)
{
    std::lock_guard verrou(gVerrou);
    FichierOuvert* f = Courant();
    if (f == nullptr) return gErreur = kErrFichierRessourcesAbsent;
    if (!f->ecriture) return gErreur = kErrPermissionEcriture;
    CarteRessources::Ressource* r = f->carte.Trouve(type, id);
    if (r == nullptr) return gErreur = kErrRessourceAbsente;
    std::vector<std::uint8_t> ancienne = std::move(r->donnees);
    r->donnees = donnees;
    gErreur = Enregistre(*f);
    if (gErreur != 0) r->donnees = std::move(ancienne);
    return gErreur;
}

}  // namespace plat
