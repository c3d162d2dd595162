#include "app/corrector/InterfaceAnalexMotResultatObjC.h"

#include <cstring>
#include <limits>

namespace {

constexpr const char* kClasse = "InterfaceAnalexMotResultatObjC";

template <size_t N>
void EcrisTexte(plat::ArchiveSequentielle& c, const char (&champ)[N])
{
    c.EcrisChaine(std::string(champ, strnlen(champ, N)));
}

template <size_t N>
bool LisTexte(plat::LectureArchiveSequentielle& l, char (&champ)[N])
{
    auto s = l.LisChaine();
    // The field keeps its terminating zero; a zero inside would cut it.
    if (!s || s->size() >= N || s->find('\0') != std::string::npos) return false;
    std::memset(champ, 0, N);
    std::memcpy(champ, s->data(), s->size());
    return true;
}

template <class T>
bool LisNombre(plat::LectureArchiveSequentielle& l, T& valeur)
{
    auto v = l.LisEntier();
    if (!v || *v < static_cast<std::int64_t>(std::numeric_limits<T>::min()) ||
        *v > static_cast<std::int64_t>(std::numeric_limits<T>::max()))
        return false;
    valeur = static_cast<T>(*v);
    return true;
}

}  // namespace

InterfaceAnalexMotResultatObjC::InterfaceAnalexMotResultatObjC(const InterfaceAnalexAbs::MotResultat& resultat)
    : resultat_(resultat)
{
    resultat_.leMot = nullptr;
}

void InterfaceAnalexMotResultatObjC::encodeWithCoder(plat::ArchiveSequentielle& c) const
{
    // Nine values one after the other: the record's five texts and four
    // numbers; its prefix, suffix and frequency are not carried.
    c.EcrisObjet(kClasse);
    EcrisTexte(c, resultat_.mot);
    EcrisTexte(c, resultat_.fCanon);
    EcrisTexte(c, resultat_.categorieMot);
    EcrisTexte(c, resultat_.categorieMotPourTri);
    EcrisTexte(c, resultat_.etiquette);
    c.EcrisEntier(resultat_.masqueFormat);
    c.EcrisEntier(resultat_.noInsertion);
    c.EcrisEntier(resultat_.noMot);
    c.EcrisEntier(resultat_.noCateg);
}

std::unique_ptr<InterfaceAnalexMotResultatObjC> InterfaceAnalexMotResultatObjC::initWithCoder(
    plat::LectureArchiveSequentielle& l)
{
    // A record cleared as a new one is, then the nine values.
    InterfaceAnalexAbs::MotResultat r;
    const bool lu = l.LisObjet(kClasse) && LisTexte(l, r.mot) && LisTexte(l, r.fCanon) && LisTexte(l, r.categorieMot) &&
                    LisTexte(l, r.categorieMotPourTri) && LisTexte(l, r.etiquette) && LisNombre(l, r.masqueFormat) &&
                    LisNombre(l, r.noInsertion) && LisNombre(l, r.noMot) && LisNombre(l, r.noCateg);
    if (!lu) return nullptr;
    return std::make_unique<InterfaceAnalexMotResultatObjC>(r);
}

std::string InterfaceAnalexMotResultatObjC::Archive() const
{
    plat::ArchiveSequentielle c;
    encodeWithCoder(c);
    return c.Donnees();
}

std::unique_ptr<InterfaceAnalexMotResultatObjC> InterfaceAnalexMotResultatObjC::Desarchive(const std::string& donnees)
{
    plat::LectureArchiveSequentielle l(donnees);
    auto objet = initWithCoder(l);
    // Bytes after the object are no archive of one.
    if (!objet || !l.EstTerminee()) return nullptr;
    return objet;
}
