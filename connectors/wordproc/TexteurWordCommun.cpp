#include "connectors/wordproc/TexteurWordCommun.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "base/containers/Tas.h"
#include "base/text/UniCaractere.h"
#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"

using namespace word;

namespace {

constexpr char16_t kCarMasque = 29;
constexpr char16_t kCarMarque = 5;
constexpr char16_t kCarCoupe = 7;

void Trie(ListeSegments& liste)
{
    std::stable_sort(liste.begin(), liste.end(),
                     [](const SegmentMasque& a, const SegmentMasque& b) { return a.position < b.position; });
}

std::u16string Chaine(const UniChaine& t)
{
    return std::u16string(t.Vue());
}

UniChaine Uni(const std::u16string& t)
{
    return UniChaine(reinterpret_cast<const UniChar*>(t.data()), static_cast<int>(t.size()));
}

int Signe(int32_t n)
{
    return (n > 0) - (n < 0);
}

// Takes off up to n hidden characters of the segments that lie in
// [a, b), from the last one back; answers how many.
int32_t RetireDepuisFin(ListeSegments& liste, int32_t a, int32_t b, int32_t n)
{
    int32_t retire = 0;
    ListeSegments restes;
    for (auto it = liste.rbegin(); it != liste.rend() && retire < n; ++it) {
        int32_t fin = std::min(it->position + it->longueur, b);
        int32_t debut = std::max(it->position, a);
        if (fin <= debut) continue;
        int32_t pris = std::min(fin - debut, n - retire);
        if (fin == it->position + it->longueur) {
            it->longueur -= pris;
        } else {
            // Cut out of the middle: the part after it stays hidden.
            SegmentMasque apres{it->position + it->longueur - fin, fin};
            it->longueur = fin - pris - it->position;
            restes.push_back(apres);
        }
        if (it->longueur <= 0) it->position = -1;
        retire += pris;
    }
    // Added once the walk is over: adding during it would move the list.
    for (const SegmentMasque& s : restes) liste.push_back(s);
    TexteurWordCommun::EnleveSegments(liste, -1);
    Trie(liste);
    TexteurWordCommun::FusionneSegments(liste);
    return retire;
}

}  // namespace

TexteurWordCommun::TexteurWordCommun()
    : monTas1(std::make_unique<Tas>(4096, 4096)),
      monTas2(std::make_unique<Tas>(4096, 4096)),
      monTasTextes(std::make_unique<Tas>(65536, 65536))
{}

TexteurWordCommun::~TexteurWordCommun() = default;

// ---- Lists

ListeSegments* TexteurWordCommun::DonneSegments(const ZoneWord* zone)
{
    return const_cast<ListeSegments*>(static_cast<const TexteurWordCommun*>(this)->DonneSegments(zone));
}

const ListeSegments* TexteurWordCommun::DonneSegments(const ZoneWord* zone) const
{
    if (zone == nullptr) return nullptr;
    switch (zone->type) {
        case 1: return &mesSegmentsPrincipal;
        case 2: return &mesSegments2;
        case 3: return &mesSegments3;
        default: break;
    }
    if (zone->type >= 5 && zone->type <= 11) {
        auto it = mesSegmentsParZone.find(zone);
        return it != mesSegmentsParZone.end() ? it->second.get() : nullptr;
    }
    return nullptr;
}

ListeSegments* TexteurWordCommun::CreeSegmentsZone(const ZoneWord* zone)
{
    if (zone == nullptr || zone->type < 5 || zone->type > 11) return nullptr;
    auto& liste = mesSegmentsParZone[zone];
    liste = std::make_unique<ListeSegments>();
    return liste.get();
}

void TexteurWordCommun::VideListesZones()
{
    mesSegmentsParZone.clear();
}

int32_t TexteurWordCommun::Total(const ListeSegments& liste)
{
    int32_t t = 0;
    for (const SegmentMasque& s : liste) t += s.longueur;
    return t;
}

// ---- Maps

int32_t TexteurWordCommun::RecouvrementSegment(const ZoneWord* zone, const SegmentMasque& s, int32_t a, int32_t b) const
{
    if (a == -1) a = zone != nullptr ? zone->DebutHote() : 0;
    if (b == -1) b = zone != nullptr ? zone->FinHote() : 0;
    const int32_t fin = s.position + s.longueur;
    if (s.position >= a) {
        if (s.position > b) return 0;
        return fin <= b ? s.longueur : b - s.position;
    }
    return fin > a && fin <= b ? fin - a : 0;
}

void TexteurWordCommun::HoteVersCopie(const ZoneWord* zone, const PlageWord* plage, int32_t& debut, int32_t& fin) const
{
    const ListeSegments* liste = DonneSegments(zone);
    int32_t a = plage != nullptr ? plage->DonneDebut() : (zone != nullptr ? zone->DebutHote() : 0);
    int32_t b = plage != nullptr ? plage->DonneFin() : (zone != nullptr ? zone->FinHote() : INT32_MAX);
    const int32_t d0 = debut, f0 = fin;
    if (liste != nullptr) {
        for (const SegmentMasque& s : *liste) {
            // The hidden characters of the segment inside the range and
            // before the position.
            auto avant = [&](int32_t p) {
                return std::max(0, std::min({s.position + s.longueur, p, b}) - std::max(s.position, a));
            };
            if (s.position < d0) debut -= avant(d0);
            if (s.position < f0) fin -= avant(f0);
        }
    }
    debut = std::max(debut, plage != nullptr ? a : 0);
    fin = std::max(fin, debut);
}

void TexteurWordCommun::CopieVersHote(const ZoneWord* zone, const PlageWord* plage, int32_t& debut, int32_t& fin,
                                      bool inclusif) const
{
    const ListeSegments* liste = DonneSegments(zone);
    if (liste != nullptr) {
        int32_t a = plage != nullptr ? plage->DonneDebut() : -1;
        int32_t b = plage != nullptr ? plage->DonneFin() : -1;
        for (const SegmentMasque& s : *liste) {
            int32_t r = RecouvrementSegment(zone, s, a, b);
            if (debut >= s.position) debut += r;
            if (s.position < fin || (inclusif && s.position == fin)) fin += r;
        }
    }
    fin = std::max(fin, debut);
}

int32_t TexteurWordCommun::DonneLongueurZone(const ZoneWord* zone)
{
    if (zone == nullptr) return 0;
    if (zone->type == 5) {
        PlageWord plage;
        DonnePlageEntiereZone(zone, plage);
        return plage.LisEntier(pLongueur1697);
    }
    return DonneLongueurZoneHote(zone->type, zone);
}

char16_t* TexteurWordCommun::CopieTexteZone(Tas& tas, const UniChaine& texte)
{
    std::u16string_view v = texte.Vue();
    auto* copie = static_cast<char16_t*>(tas.Alloue((v.size() + 1) * sizeof(char16_t)));
    std::memcpy(copie, v.data(), v.size() * sizeof(char16_t));
    copie[v.size()] = 0;
    return copie;
}

void TexteurWordCommun::ReconstruisCorrespondances(int32_t& debut, int32_t& fin)
{
    mesSegmentsPrincipal.clear();
    mesSegments2.clear();
    mesSegments3.clear();
    VideListesZones();
    if (mesZones == nullptr) return;
    const int32_t debutSel = debut, finSel = fin;
    int32_t somme = 0, omis = 0;
    for (ZoneWord& zone : *mesZones) {
        zone.marque = 0;
        if (zone.type >= 5 && zone.type <= 11) CreeSegmentsZone(&zone);
        int32_t n = 0;
        if (!zone.saute && zone.type != 4) {
            PlageWord plage;
            DonnePlageEntiereZone(&zone, plage);
            if (!plage.EstNul() && EstPlageLisible(plage)) {
                PrepareVue();
                UniChaine texte;
                n = LisTexteZone(&zone, plage.DonneDebut() - zone.DebutHote(), plage.DonneFin() - zone.DebutHote(),
                                 texte);
                zone.texte = CopieTexteZone(*monTasTextes, texte);
            }
        }
        auto convertis = [&](int32_t sel, int32_t& sortie) {
            if (sel < somme || sel > somme + zone.longueur) return;
            int32_t p = sel - somme + zone.DebutHote(), q = p;
            const int32_t avant = p;
            HoteVersCopie(&zone, nullptr, p, q);
            sortie = sel + (p - avant) - omis;
        };
        convertis(debutSel, debut);
        convertis(finSel, fin);
        const int32_t ancienne = zone.longueur;
        zone.longueur -= n;
        omis += n;
        somme += ancienne;
    }
    Trie(mesSegmentsPrincipal);
}

bool TexteurWordCommun::TrouveOccurrenceProche(const ZoneWord* zone, const std::u16string& copie,
                                               const std::u16string& texte, int32_t attendu, int32_t& index,
                                               int32_t& ecart) const
{
    if (texte.empty() || zone == nullptr) return false;
    int32_t decalage = 0;
    if (mesZones != nullptr) {
        for (const ZoneWord& z : *mesZones) {
            if (&z == zone) break;
            decalage += z.longueur;
        }
    }
    const int32_t cible = attendu - zone->DebutHote() + decalage;
    ecart = std::max(zone->longueur, static_cast<int32_t>(copie.size()));
    bool trouve = false;
    for (size_t p = copie.find(texte); p != std::u16string::npos; p = copie.find(texte, p + 1)) {
        int32_t e = cible - static_cast<int32_t>(p);
        if (!trouve || std::abs(e) < std::abs(ecart)) {
            ecart = e;
            index = static_cast<int32_t>(p);
            trouve = true;
        }
    }
    return trouve;
}

// ---- Readings in two views

namespace {

// The view settings saved around two readings, put back at the end.
class VueSauvee {
public:
    VueSauvee(const ApplicationWord& app, const ObjetWord& document) : monApp(app), monDocument(document)
    {
        monApp.MetsEntier(pMiseAJour1026, 0);
        ObjetWord o1004, o1568;
        monApp.DonneObjetPropriete(p1004, o1004);
        o1004.DonneObjetPropriete(p1568, o1568);
        o1568.DonneObjetPropriete(pVue, maVue);
        m2385 = maVue.LisEnumere(pVue2385);
        m3490 = maVue.LisBooleenEnumere(pVue3490);
        m3492 = maVue.LisBooleenEnumere(pVue3492);
        m1414 = monDocument.LisEntier(pDocument1414) != 0 ? 1 : 0;
    }
    ~VueSauvee()
    {
        maVue.MetsEnumere(pVue2385, EncodeVue2385(m2385));
        maVue.MetsBooleen(pVue3490, m3490);
        maVue.MetsBooleen(pVue3492, m3492);
        monDocument.MetsEntier(pDocument1414, m1414);
        monApp.MetsEntier(pMiseAJour1026, 1);
    }
    void Mets(int32_t v2385, int32_t v1414, bool v3490, bool v3492) const
    {
        maVue.MetsEnumere(pVue2385, EncodeVue2385(v2385));
        monDocument.MetsEntier(pDocument1414, v1414);
        maVue.MetsBooleen(pVue3490, v3490);
        maVue.MetsBooleen(pVue3492, v3492);
    }
    const ObjetWord& Vue() const { return maVue; }

private:
    const ApplicationWord& monApp;
    const ObjetWord& monDocument;
    ObjetWord maVue;
    int32_t m2385 = 0;
    bool m3490 = false, m3492 = false;
    int32_t m1414 = 0;
};

}  // namespace

int32_t TexteurWordCommun::LisLecturesMarques(const PlageWord& plage, UniChaine& lecture0, UniChaine& lecture1,
                                              UniChaine& lecture2)
{
    VueSauvee vue(monApplication, monDocument);
    PrepareVue();
    plage.DonneTexte(lecture0);
    vue.Mets(3, 1, true, false);
    plage.DonneTexte(lecture1);
    vue.Vue().MetsBooleen(pVue3492, true);
    plage.DonneTexte(lecture2);
    return lecture1.Longueur() - lecture0.Longueur();
}

int32_t TexteurWordCommun::LisLecturesMasquees(const PlageWord& plage, UniChaine& lecture1, UniChaine& lecture2)
{
    VueSauvee vue(monApplication, monDocument);
    PrepareVue();
    plage.DonneTexte(lecture1);
    vue.Mets(3, 1, false, true);
    plage.DonneTexte(lecture2);
    return lecture2.Longueur() - lecture1.Longueur();
}

void TexteurWordCommun::ApparieMarques(const std::u16string& premiere, const std::u16string& seconde)
{
    std::vector<int32_t> p1, p2;
    for (size_t i = 0; i < premiere.size(); ++i) {
        if (premiere[i] == kCarMarque) p1.push_back(static_cast<int32_t>(i));
    }
    for (size_t i = 0; i < seconde.size(); ++i) {
        if (seconde[i] == kCarMarque) p2.push_back(static_cast<int32_t>(i));
    }
    if (p1.empty()) return;
    size_t j = 0;
    int32_t precedent1 = 0, precedent2 = 0;
    int32_t index = static_cast<int32_t>(mesMarques.size()) + 1;
    for (int32_t m : p2) {
        if (m - precedent2 >= p1[j] - precedent1) {
            mesMarques[index++] = {p1[j], m};
            precedent1 = p1[j];
            precedent2 = m;
            if (++j == p1.size()) break;
        } else {
            mesMarques[index++] = {-1, m};
        }
    }
}

void TexteurWordCommun::EtablisMarques(const PlageWord& plage, const ZoneWord* /*zone*/)
{
    if (plage.CompteElements(cMarque) <= 0) return;
    UniChaine l0, l1, l2;
    if (LisLecturesMarques(plage, l0, l1, l2) > 0) ApparieMarques(Chaine(l1), Chaine(l2));
}

bool TexteurWordCommun::DetecteTexteMasque(const PlageWord& plage, ListeSegments& segments, int32_t& total)
{
    UniChaine l1, l2;
    LisLecturesMasquees(plage, l1, l2);
    std::u16string a = Chaine(l1), b = Chaine(l2);
    if (a.size() > b.size()) std::swap(a, b);
    if (a == b) return false;
    AjouteSegmentsMarques(segments, plage.DonneDebut(), MarqueDifferences(a, b, kCarMasque), total);
    return true;
}

void TexteurWordCommun::AjusteSelonMarque(const ZoneWord* zone, const SegmentMasque& marque, int32_t index)
{
    auto it = mesMarques.find(index);
    if (it == mesMarques.end()) return;
    const auto [premiere, seconde] = it->second;
    if (seconde != marque.position || premiere == -1) return;
    ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr) return;
    int32_t c = seconde, c2 = seconde;
    HoteVersCopie(zone, nullptr, c, c2);
    if (premiere == c || premiere >= seconde) return;
    int32_t d = std::abs(premiere - c);
    while (d > 0) {
        // The last segment at or before the mark that reaches past it minus d.
        auto s = std::find_if(liste->rbegin(), liste->rend(),
                              [seconde = seconde](const SegmentMasque& x) { return x.position <= seconde; });
        if (s == liste->rend() || s->position + s->longueur <= seconde - d) break;
        int32_t pris = std::min(d, s->position + s->longueur - (seconde - d));
        pris = std::min(pris, s->longueur);
        s->longueur -= pris;
        if (s->longueur <= 0) s->position = -1;
        EnleveSegments(*liste, -1);
        AjouteSegment(*liste, {pris, seconde + 1}, DonneFinZone(zone));
        Trie(*liste);
        d -= pris;
    }
}

// ---- Verification, repair and replacement

UniChaine TexteurWordCommun::LisHote(const ZoneWord* zone, int32_t debutHote, int32_t finHote)
{
    PlageWord plage;
    DonnePlageZone(zone, debutHote - zone->DebutHote(), finHote - zone->DebutHote(), plage, false);
    UniChaine texte;
    if (plage.EstNul()) return texte;
    plage.DonneTexte(texte);
    FiltreTextePlage(zone, plage, texte);
    return texte;
}

bool TexteurWordCommun::VerifieAutourDe(const std::u16string& copie, ZoneWord* zone, int32_t a, int32_t b,
                                        int32_t debut, int32_t fin, int32_t longueur)
{
    const ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr || liste->empty()) return true;
    int32_t decalage = 0;
    if (mesZones != nullptr) {
        for (const ZoneWord& z : *mesZones) {
            if (&z == zone) break;
            decalage += z.longueur;
        }
    }
    auto verifie = [&](int32_t d, int32_t f) {
        int32_t cd = d - zone->DebutHote() + decalage, cf = f - zone->DebutHote() + decalage;
        if (cd < 0 || cf > static_cast<int32_t>(copie.size()) || cf < cd) return false;
        return SelectionneDansZone(zone, d, f,
                                   Uni(copie.substr(static_cast<size_t>(cd), static_cast<size_t>(cf - cd))));
    };
    auto alnum = [&](int32_t i) { return UniCaractere::EstAlphaNumerique(copie[static_cast<size_t>(i)]); };
    // The word that ends just before a.
    int32_t ca = a - zone->DebutHote() + decalage, g = ca;
    while (g > decalage && alnum(g - 1)) --g;
    if (g < ca) verifie(g - decalage + zone->DebutHote(), a);
    if (verifie(debut, fin)) return true;
    // The word that starts at or after b.
    int32_t cb = b - zone->DebutHote() + decalage;
    const int32_t limite = std::min(static_cast<int32_t>(copie.size()), decalage + std::max(longueur, zone->longueur));
    while (cb < limite && !alnum(cb)) ++cb;
    int32_t e = cb;
    while (e < limite && alnum(e)) ++e;
    if (e > cb) verifie(cb - decalage + zone->DebutHote(), e - decalage + zone->DebutHote());
    return verifie(debut, fin);
}

void TexteurWordCommun::RemplaceDansZone(ZoneWord* zone, int32_t debut, int32_t fin, int32_t ecartCopie,
                                         const UniChaine& texteAttendu, const char* nouveauTexte, int32_t& ecartHote)
{
    ListeSegments* liste = DonneSegments(zone);
    if ((liste == nullptr || liste->empty()) && !monCorrigeTout) {
        SelectionneDansZone(zone, debut, fin, texteAttendu);
        RemplaceMot(nouveauTexte);
        ecartHote = ecartCopie;
        return;
    }
    const int32_t avant = DonneLongueurZone(zone);
    SelectionneDansZone(zone, debut, fin, texteAttendu);
    RemplaceMot(nouveauTexte);
    ecartHote = DonneLongueurZone(zone) - avant;
    int32_t h0 = debut, h1 = fin;
    CopieVersHote(zone, nullptr, h0, h1);
    if (liste == nullptr) return;
    if (ecartHote != 0) {
        for (SegmentMasque& s : *liste) {
            if (s.position >= h1) s.position += ecartHote;
        }
    }
    if (ecartHote != ecartCopie) {
        ListeSegments pieces;
        int32_t retire = DiminueMasque(*liste, h0, h1, kSansLimite, pieces);
        int32_t n = ecartHote + retire - ecartCopie;
        if (n > 0) AjouteSegment(*liste, {n, h1}, DonneFinZone(zone) + ecartHote);
        Trie(*liste);
    }
}

bool TexteurWordCommun::VerifieEtResynchronise(ZoneWord* zone, int32_t debut, int32_t fin, const std::u16string& copie,
                                               const UniChaine& texteAttendu, PlageWord& plage)
{
    monApplication.MetsEntier(pMiseAJour1026, 0);
    bool reponse = true;
    try {
        DonnePlageZone(zone, debut, fin, plage, true);
        ListeSegments* liste = DonneSegments(zone);
        if (liste != nullptr && !liste->empty()) {
            UniChaine texte;
            plage.DonneTexte(texte);
            FiltreTextePlage(zone, plage, texte);
            if (Chaine(texte) != Chaine(texteAttendu)) {
                const ListeSegments sauve = *liste;
                bool ok = ResynchroniseParTexte(zone, debut, fin, copie, texteAttendu);
                if (ok) ok = ResynchroniseParLongueur(zone, debut, fin, texteAttendu);
                DonnePlageZone(zone, debut, fin, plage, true);
                plage.DonneTexte(texte);
                FiltreTextePlage(zone, plage, texte);
                if (!ok || Chaine(texte) != Chaine(texteAttendu)) {
                    *liste = sauve;
                    reponse = false;
                }
            }
        }
    } catch (...) {
    }
    monApplication.MetsEntier(pMiseAJour1026, 1);
    return reponse;
}

std::u16string TexteurWordCommun::LectureCoupee(const ZoneWord* zone, int32_t debutHote, int32_t finHote)
{
    std::u16string coupee;
    try {
        PlageWord plage;
        DonnePlageZone(zone, debutHote - zone->DebutHote(), finHote - zone->DebutHote(), plage, false);
        if (plage.EstNul()) return coupee;
        int32_t coupe = INT32_MAX, sept = 0;
        if (plage.CompteElements(cMarque) > 0) {
            ObjetWord marque;
            plage.DonneElement(cMarque, 1, marque);
            PlageWord reference;
            marque.DonnePlagePropriete(pPlageReference, reference);
            const int32_t p = reference.DonneDebut();
            if (p >= debutHote && p < coupe) {
                coupe = p;
                sept = 1;
            }
        }
        StAEDescriptor liste;
        if (plage.DonneTousChamps(liste)) {
            const long n = OperationsWord::CompteListe(liste);
            for (long i = 1; i <= n; ++i) {
                ObjetWord champ;
                OperationsWord::DonneNieme(liste, i, champ);
                champ.MetsCible(plage.DonneCible());
                const int32_t type = champ.LisEnumere(pTypeChamp);
                int32_t debutCode = -1, finCode = -1, debutResultat = -1, finResultat = -1;
                if (ContientChamps(champ, plage)) {
                    DonneBornesChampImbrique(champ, plage, debutHote, 1, debutCode, finCode, debutResultat,
                                             finResultat);
                } else {
                    DonneBornesChamp(champ, plage, debutHote, 1, type, debutCode, finCode, debutResultat, finResultat);
                }
                if (debutCode < debutHote || debutCode >= coupe) continue;
                coupe = debutCode;
                // What the field shows inside the range; nothing for a field
                // of type 88.
                sept =
                    type == 88 ? 0 : std::max(0, std::min(finResultat, finHote) - std::max(debutResultat, debutHote));
            }
        }
        if (coupe == INT32_MAX) return coupee;
        coupee = Chaine(LisHote(zone, debutHote, coupe));
        coupee.append(static_cast<size_t>(sept), kCarCoupe);
    } catch (...) {
        coupee.clear();
    }
    return coupee;
}

bool TexteurWordCommun::ResynchroniseParTexte(ZoneWord* zone, int32_t debut, int32_t fin, const std::u16string& copie,
                                              const UniChaine& texteAttendu)
{
    ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr || zone == nullptr) return false;
    const ListeSegments sauve = *liste;
    std::u16string attendu = Chaine(texteAttendu);
    if (size_t sept = attendu.find(kCarCoupe); sept != std::u16string::npos) attendu.resize(sept);
    const int32_t finZone = DonneFinZone(zone);
    // The reading at the mapped range, widened while it is short, and the
    // same cut before the range's first mark or field (empty without one).
    auto lis = [&](std::u16string& lecture, std::u16string& coupee) {
        int32_t h0 = debut, h1 = fin;
        CopieVersHote(zone, nullptr, h0, h1);
        int32_t f = h1;
        lecture = Chaine(LisHote(zone, h0, f));
        for (int i = 1; i <= 5 && lecture.size() <= 6 && f < finZone; ++i) {
            f = std::min(finZone, h1 + 7 * i);
            lecture = Chaine(LisHote(zone, h0, f));
        }
        if (lecture.empty()) {
            f = finZone;
            lecture = Chaine(LisHote(zone, h0, f));
        }
        coupee = lecture.empty() ? std::u16string() : LectureCoupee(zone, h0, f);
        return h0;
    };
    // The distance to the nearest occurrence of either reading.
    auto distance = [&](const std::u16string& lecture, const std::u16string& coupee, int32_t& ecart) {
        int32_t index = 0, e1 = 0, e2 = 0;
        const bool entiere = TrouveOccurrenceProche(zone, copie, lecture, debut, index, e1);
        const bool partielle = !coupee.empty() && TrouveOccurrenceProche(zone, copie, coupee, debut, index, e2);
        if (!entiere && !partielle) return false;
        ecart = !partielle || (entiere && std::abs(e1) <= std::abs(e2)) ? e1 : e2;
        return true;
    };
    std::u16string lecture, coupee;
    int32_t h0 = lis(lecture, coupee);
    if (lecture.empty()) return false;
    int32_t ecart = 0;
    if (!distance(lecture, coupee, ecart)) return false;
    bool sonde = true;
    for (int passe = 0; passe < 75 && ecart != 0; ++passe) {
        const ListeSegments copieListe = *liste;
        const int32_t pas = sonde ? Signe(ecart) : ecart;
        if (pas > 0) {
            AjouteSegment(*liste, {pas, h0}, finZone);
        } else if (RetireDepuisFin(*liste, zone->DebutHote(), h0, -pas) == 0) {
            break;
        }
        h0 = lis(lecture, coupee);
        int32_t nouveau = 0;
        if (lecture.empty() || !distance(lecture, coupee, nouveau)) break;
        // Outside probing, landing on 0 straight after a positive shift
        // counts as a failure as well.
        if ((Signe(nouveau) == -Signe(ecart) && nouveau != 0) || (!sonde && nouveau == 0 && ecart > 0)) {
            if (!sonde) {
                *liste = sauve;
                return false;
            }
            *liste = copieListe;
            sonde = false;
            continue;
        }
        ecart = nouveau;
    }
    std::u16string fin2;
    lis(lecture, fin2);
    const bool debutOk = !lecture.empty() && (attendu.compare(0, lecture.size(), lecture) == 0 ||
                                              lecture.compare(0, attendu.size(), attendu) == 0);
    if (!debutOk) {
        *liste = sauve;
        return false;
    }
    if (attendu.size() == 1) {
        // One character expected: the first host end at which the reading
        // is not empty, by halves, puts the character; what lies before it
        // from the mapped start is hidden.
        int32_t d = debut, f = fin;
        CopieVersHote(zone, nullptr, d, f);
        int32_t bas = d + 1, haut = finZone;
        if (bas <= haut && !LisHote(zone, d, haut).Vue().empty()) {
            while (bas < haut) {
                const int32_t milieu = bas + (haut - bas) / 2;
                if (LisHote(zone, d, milieu).Vue().empty())
                    bas = milieu + 1;
                else
                    haut = milieu;
            }
            if (bas - 1 > d) AjouteSegment(*liste, {bas - 1 - d, d}, finZone);
        }
    }
    return true;
}

bool TexteurWordCommun::ResynchroniseParLongueur(ZoneWord* zone, int32_t debut, int32_t fin,
                                                 const UniChaine& texteAttendu)
{
    ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr || zone == nullptr) return false;
    std::u16string attendu = Chaine(texteAttendu);
    attendu.erase(std::remove(attendu.begin(), attendu.end(), kCarCoupe), attendu.end());
    const int32_t voulu = static_cast<int32_t>(attendu.size());
    const int32_t finZone = DonneFinZone(zone);
    auto bornes = [&](int32_t& h0, int32_t& h1) {
        h0 = debut;
        h1 = fin;
        CopieVersHote(zone, nullptr, h0, h1);
    };
    auto longueur = [&](int32_t h0, int32_t h1) { return static_cast<int32_t>(LisHote(zone, h0, h1).Vue().size()); };
    int32_t h0 = 0, h1 = 0;
    bornes(h0, h1);
    int32_t ecart = longueur(h0, h1) - voulu;
    if (ecart == 0) return true;
    bool dernier = false;
    int inchange = 0;
    if (ecart > 0) {
        // Too long: the host end at which the reading has the expected
        // length, by halves; then hidden characters move past it one at a
        // time until the mapped end reaches it.
        int32_t bas = std::min(h0 + voulu, h1), haut = h1;
        while (bas < haut) {
            const int32_t milieu = bas + (haut - bas) / 2;
            if (longueur(h0, milieu) < voulu)
                bas = milieu + 1;
            else
                haut = milieu;
        }
        const int32_t cible = bas;
        while (h1 > cible && inchange < 5) {
            const int32_t a0 = h0, a1 = h1;
            dernier = DecaleMasque(h0, cible, 1, false, *liste, finZone);
            if (!dernier) return false;
            bornes(h0, h1);
            inchange = h0 == a0 && h1 == a1 ? inchange + 1 : 0;
        }
        return dernier;
    }
    // Too short: hidden length moves into the range one character at a time
    // while probing; a move that makes the difference change sign is undone
    // and the following ones move the whole difference.
    bool sonde = true;
    for (int passe = 0; passe < 75 && ecart < 0 && inchange < 5; ++passe) {
        const ListeSegments copieListe = *liste;
        const int32_t a0 = h0, a1 = h1;
        const int32_t pas = sonde ? 1 : -ecart;
        const std::u16string lecture = Chaine(LisHote(zone, h0, h1));
        size_t p = 0;
        while (p < lecture.size() && p < attendu.size() && lecture[p] == attendu[p]) ++p;
        // The hidden pieces nearest past the range come to where the
        // reading and the expected text part.
        const int32_t avant = Total(*liste);
        ListeSegments pieces;
        const int32_t pris = DiminueMasque(*liste, h1, finZone, pas, pieces);
        if (pris > 0) AjouteSegment(*liste, {pris, h0 + static_cast<int32_t>(p)}, finZone);
        dernier = pris > 0 && Total(*liste) == avant;
        if (!dernier) return false;
        bornes(h0, h1);
        const int32_t nouveau = longueur(h0, h1) - voulu;
        if (nouveau > 0 && sonde) {
            *liste = copieListe;
            bornes(h0, h1);
            sonde = false;
            continue;
        }
        inchange = h0 == a0 && h1 == a1 ? inchange + 1 : 0;
        ecart = nouveau;
    }
    return dernier && ecart >= 0;
}

// ---- Segment lists

void TexteurWordCommun::AjouteSegment(ListeSegments& liste, SegmentMasque s, int32_t limite)
{
    if (s.longueur <= 0 || s.position < 0 || s.position >= limite) return;
    Trie(liste);
    // Merged with every segment it touches (the lengths add up); what goes
    // past the limit is put earlier.
    auto ramene = [&] {
        s.longueur = std::min(s.longueur, limite);
        if (s.position + s.longueur > limite) s.position = limite - s.longueur;
    };
    auto fusionneUn = [&] {
        for (auto it = liste.begin(); it != liste.end(); ++it) {
            if (it->position <= s.position + s.longueur && s.position <= it->position + it->longueur) {
                s.position = std::min(s.position, it->position);
                s.longueur += it->longueur;
                liste.erase(it);
                return true;
            }
        }
        return false;
    };
    do {
        ramene();
    } while (fusionneUn());
    liste.push_back(s);
    Trie(liste);
}

int32_t TexteurWordCommun::AugmenteMasque(ListeSegments& liste, int32_t a, int32_t b, int32_t compte,
                                          ListeSegments& pieces)
{
    // The hidden pieces over [a, b], its end included, are taken off segment
    // by segment in position order, up to compte, for the caller to put back
    // past the interval.
    const int32_t finIncluse = b < std::numeric_limits<int32_t>::max() ? b + 1 : b;
    return DiminueMasque(liste, a, finIncluse, compte, pieces);
}

int32_t TexteurWordCommun::DiminueMasque(ListeSegments& liste, int32_t a, int32_t b, int32_t compte,
                                         ListeSegments& pieces)
{
    Trie(liste);
    int32_t retire = 0;
    ListeSegments ajouts;
    for (SegmentMasque& s : liste) {
        if (s.position >= b || retire >= compte) break;
        const int32_t fin = s.position + s.longueur;
        if (s.position < a) {
            if (fin <= a) continue;
            int32_t n = std::min(std::min(fin, b) - a, compte - retire);
            pieces.push_back({n, a});
            if (fin > a + n) ajouts.push_back({fin - (a + n), a + n});
            s.longueur = a - s.position;
            retire += n;
        } else {
            int32_t n = std::min(std::min(fin, b) - s.position, compte - retire);
            pieces.push_back({n, s.position});
            s.position += n;
            s.longueur -= n;
            if (s.longueur <= 0) s.position = -1;
            retire += n;
        }
    }
    for (const SegmentMasque& s : ajouts) liste.push_back(s);
    EnleveSegments(liste, -1);
    Trie(liste);
    FusionneSegments(liste);
    return retire;
}

bool TexteurWordCommun::DecaleMasque(int32_t debutHote, int32_t finHote, int32_t n, bool essai, ListeSegments& liste,
                                     int32_t limite, int32_t* deplaceSortie)
{
    if (deplaceSortie != nullptr) *deplaceSortie = 0;
    // The hidden pieces of the interval are taken off, position order first,
    // and put back as one segment: one past the interval's end when the
    // shift is positive, at its start otherwise.
    const int32_t avant = Total(liste);
    const int32_t compte = essai ? kSansLimite : (n > 0 ? n : -n);
    if (compte <= 0) return false;
    ListeSegments pieces;
    const int32_t deplace = n > 0 ? AugmenteMasque(liste, debutHote, finHote, compte, pieces)
                                  : DiminueMasque(liste, debutHote, finHote, compte, pieces);
    if (deplace <= 0) return false;
    AjouteSegment(liste, {deplace, n > 0 ? finHote + 1 : debutHote}, limite);
    if (deplaceSortie != nullptr) *deplaceSortie = deplace;
    return Total(liste) == avant;
}

bool TexteurWordCommun::DecaleMasqueVers(ZoneWord* zone, int32_t debut, int32_t fin, int32_t n, bool essai,
                                         int32_t& deplace)
{
    deplace = 0;
    ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr) return false;
    int32_t h0 = debut, h1 = fin;
    CopieVersHote(zone, nullptr, h0, h1);
    return DecaleMasque(h0, h1, n, essai, *liste, DonneFinZone(zone), &deplace);
}

void TexteurWordCommun::EnleveSegments(ListeSegments& liste, int32_t position)
{
    liste.erase(std::remove_if(liste.begin(), liste.end(),
                               [&](const SegmentMasque& s) { return s.position == position || s.longueur <= 0; }),
                liste.end());
}

void TexteurWordCommun::FusionneSegments(ListeSegments& liste)
{
    Trie(liste);
    ListeSegments r;
    for (const SegmentMasque& s : liste) {
        if (!r.empty() && r.back().position + r.back().longueur >= s.position) {
            r.back().longueur += s.longueur;
        } else {
            r.push_back(s);
        }
    }
    liste = std::move(r);
}

std::u16string TexteurWordCommun::MarqueDifferences(const std::u16string& courte, const std::u16string& longue,
                                                    char16_t car)
{
    std::u16string r = longue;
    size_t i = courte.size(), j = longue.size();
    while (i > 0 && j > 0) {
        if (courte[i - 1] == longue[j - 1]) {
            --i;
            --j;
        } else {
            r[--j] = car;
        }
    }
    while (j > 0) r[--j] = car;
    return r;
}

void TexteurWordCommun::AjouteSegmentsMarques(ListeSegments& segments, int32_t debut, const std::u16string& texte,
                                              int32_t& total)
{
    for (size_t i = 0; i < texte.size();) {
        if (texte[i] != kCarMasque) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j < texte.size() && texte[j] == kCarMasque) ++j;
        SegmentMasque s{static_cast<int32_t>(j - i), debut + static_cast<int32_t>(i)};
        if (std::none_of(segments.begin(), segments.end(),
                         [&](const SegmentMasque& x) { return x.position == s.position; }))
            segments.push_back(s);
        total += s.longueur;
        i = j;
    }
    Trie(segments);
}

// ---- Revision entries

int32_t TexteurWordCommun::CopieDeRevisions(const ListeSegments& liste, int32_t h, int32_t debutZone, int32_t finZone)
{
    int64_t avant = 0;
    for (const SegmentMasque& s : liste) {
        if (s.position < debutZone || s.position >= finZone) continue;
        const int64_t debutHote = s.position + avant;
        if (debutHote >= h) break;
        avant += std::min<int64_t>(s.longueur, h - debutHote);
    }
    return static_cast<int32_t>(std::max<int64_t>(h - avant, std::min<int32_t>(h, 0)));
}

std::vector<std::pair<int32_t, int32_t>> TexteurWordCommun::CoupeRevisions(const std::vector<RevisionLue>& lues,
                                                                           int32_t debut, int32_t fin)
{
    constexpr int32_t kSupprime = 2;
    std::vector<std::pair<int32_t, int32_t>> r;
    for (const RevisionLue& l : lues) {
        if (l.sorte != kSupprime) continue;
        const int32_t a = std::max({l.debut, debut, 0}), b = std::min(l.fin, fin);
        if (b > a) r.emplace_back(a, b);
    }
    std::sort(r.begin(), r.end());
    // Overlapping answers count once.
    std::vector<std::pair<int32_t, int32_t>> fusion;
    for (const auto& [a, b] : r) {
        if (!fusion.empty() && a <= fusion.back().second)
            fusion.back().second = std::max(fusion.back().second, b);
        else
            fusion.emplace_back(a, b);
    }
    return fusion;
}

std::vector<std::pair<int32_t, int32_t>> TexteurWordCommun::RevisionsSupprimees(const PlageWord& plage)
{
    if (plage.EstNul()) return {};
    std::vector<RevisionLue> lues;
    const long n = std::min<long>(plage.CompteElements(cW219), kMaxRevisions);
    for (long i = 1; i <= n; ++i) {
        ObjetWord revision;
        plage.DonneElement(cW219, i, revision);
        if (revision.EstNul()) continue;
        lues.push_back({revision.LisEnumere(pLisible), revision.LisEntier(pDebutPlage), revision.LisEntier(pFinPlage)});
    }
    return CoupeRevisions(lues, plage.LisEntier(pDebutPlage), plage.LisEntier(pFinPlage));
}

int32_t TexteurWordCommun::RetireRevisions(const std::vector<std::pair<int32_t, int32_t>>& supprimes, int32_t origine,
                                           std::u16string& texte, ListeSegments* liste, int32_t debutZone,
                                           int32_t finZone)
{
    int32_t retire = 0;
    // From the last one back, so that each one's offset in the text is
    // still its host offset.
    for (auto it = supprimes.rbegin(); it != supprimes.rend(); ++it) {
        const int64_t debut = static_cast<int64_t>(it->first) - origine;
        if (debut < 0 || debut >= static_cast<int64_t>(texte.size())) continue;
        const auto n = static_cast<size_t>(std::min<int64_t>(static_cast<int64_t>(it->second) - it->first,
                                                             static_cast<int64_t>(texte.size()) - debut));
        texte.erase(static_cast<size_t>(debut), n);
        retire += static_cast<int32_t>(n);
    }
    if (liste == nullptr) return retire;
    for (const auto& [a, b] : supprimes) {
        // Another zone's text is not this one's to record.
        if (a < debutZone || a >= finZone) continue;
        Trie(*liste);
        // Already recorded when an entry's host range holds it.
        int64_t avant = 0;
        bool connue = false;
        for (const SegmentMasque& s : *liste) {
            if (s.position < debutZone || s.position >= finZone) continue;
            const int64_t debutHote = s.position + avant;
            if (debutHote <= a && b <= debutHote + s.longueur) connue = true;
            avant += s.longueur;
        }
        if (connue) continue;
        // An entry takes no room in the copy: two deleted texts with no
        // copy text between them stand at one position, one entry.
        const SegmentMasque nouvelle{b - a, CopieDeRevisions(*liste, a, debutZone, finZone)};
        auto meme = std::find_if(liste->begin(), liste->end(),
                                 [&](const SegmentMasque& s) { return s.position == nouvelle.position; });
        if (meme != liste->end())
            meme->longueur += nouvelle.longueur;
        else
            liste->push_back(nouvelle);
    }
    Trie(*liste);
    return retire;
}

int32_t TexteurWordCommun::NoteRevisionsPlage(ZoneWord* zone, const PlageWord& plage, int32_t origine,
                                              std::u16string& texte,
                                              std::vector<std::pair<int32_t, int32_t>>& supprimes)
{
    supprimes = RevisionsSupprimees(plage);
    if (supprimes.empty()) return 0;
    ListeSegments* liste = DonneSegments(zone);
    if (liste == nullptr) liste = CreeSegmentsZone(zone);
    return RetireRevisions(supprimes, origine, texte, liste, zone->DebutHote(),
                           std::max(zone->FinHote(), zone->DebutHote() + 1));
}

int32_t TexteurWordCommun::DecaleRevisions(ListeSegments& liste, int32_t debut, int32_t fin, int32_t delta,
                                           int32_t finZone)
{
    int64_t ecart = delta;
    ListeSegments restent;
    for (const SegmentMasque& s : liste) {
        if (s.position > debut && s.position < fin && s.position < finZone) {
            // Written over with the range: the host lost it too.
            ecart -= s.longueur;
            continue;
        }
        restent.push_back(s);
    }
    const int32_t ecartHote = static_cast<int32_t>(std::clamp<int64_t>(ecart, INT32_MIN, INT32_MAX));
    for (SegmentMasque& s : restent) {
        // The zone's own after the range move with the copy, never before
        // the range's start (nor before 0); the later zones' with their
        // host start, by the host's change.
        if (s.position >= finZone)
            s.position = static_cast<int32_t>(std::max<int64_t>(0, int64_t{s.position} + ecartHote));
        else if (s.position > debut)
            s.position = static_cast<int32_t>(std::max<int64_t>(std::max(debut, 0), int64_t{s.position} + delta));
    }
    liste = std::move(restent);
    return ecartHote;
}

int32_t TexteurWordCommun::EcritAvecRevisions(ZoneWord* zone, int32_t debut, int32_t fin, int32_t delta,
                                              const UniChaine& texte)
{
    if (zone == nullptr) return delta;
    int32_t ecartHote = delta;
    if (ListeSegments* liste = DonneSegments(zone))
        ecartHote = DecaleRevisions(*liste, debut, fin, delta, zone->FinHote());
    if (zone->texte != nullptr) {
        std::u16string propre(zone->texte);
        const int64_t a = int64_t{debut} - zone->DebutHote(), b = int64_t{fin} - zone->DebutHote();
        if (a >= 0 && a <= b && static_cast<uint64_t>(b) <= propre.size()) {
            propre.replace(static_cast<size_t>(a), static_cast<size_t>(b - a), texte.Vue());
            zone->texte = CopieTexteZone(*monTasTextes, Uni(propre));
        }
    }
    return ecartHote;
}
