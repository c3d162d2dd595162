// The word processor's request and synchronisation strings as its template
// leaves them in a document variable: read from the right, each extraction
// only shortens the string, which stays zero-terminated inside its buffer.
// And the reply of a command call, made of the same bytes: whatever its
// records hold, every buffer stays zero-terminated inside its own size, a
// string that is only read is never written, and the answer is the
// reply's error number or 5000. And the values the later agent's map is
// built from (section bounds, the bounds of the frames or form fields that
// stand in the text, hidden runs), whatever the host answers: no segment
// of negative length or position, and a masked reading that keeps its
// length. And the revisions a range's host answers (see LisDesRevisions).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "connectors/wordproc/CodesWord.h"
#include "connectors/wordproc/CommandeWord.h"
#include "connectors/wordproc/TexteurWord.h"
#include "connectors/wordproc/TexteurWordCtrl.h"
#include "tests/fuzz/Harnais.h"

namespace {

using plat::DescripteurAE;

// Reads the bytes in turn; past the end, zeros.
struct Curseur {
    const uint8_t* d;
    size_t n;
    size_t i = 0;
    uint8_t Octet() { return i < n ? d[i++] : 0; }
    std::vector<uint8_t> Octets(size_t k)
    {
        std::vector<uint8_t> r;
        for (size_t j = 0; j < k; ++j) r.push_back(Octet());
        return r;
    }
};

// One record of the reply: an operand (unless left out), then what the
// flags byte asks for: a string, dimensions, a list of strings, raw
// elements, each of a length the bytes give.
DescripteurAE Enregistrement(Curseur& c)
{
    DescripteurAE r = DescripteurAE::Enregistrement();
    uint8_t drapeaux = c.Octet();
    std::vector<uint8_t> operande = c.Octets((drapeaux & 0x20) != 0 ? c.Octet() % 32 : 24);
    if ((drapeaux & 0x10) == 0) r.MetsParametre(word::kCleOperande, DescripteurAE(word::kTypeOperande, operande));
    if (drapeaux & 1) r.MetsParametre(word::kCleChaine, DescripteurAE(word::kTypeChaineZ, c.Octets(c.Octet())));
    if (drapeaux & 2) r.MetsParametre(word::kCleDimensions, DescripteurAE(word::kTypeBrut, c.Octets(c.Octet() % 16)));
    if (drapeaux & 4) {
        DescripteurAE l = DescripteurAE::Liste();
        for (int k = c.Octet() % 5; k > 0; --k) l.MetsItem(0, DescripteurAE(word::kTypeChaineZ, c.Octets(c.Octet())));
        r.MetsParametre(word::kCleElements, l);
    }
    if (drapeaux & 8) r.MetsParametre(word::kCleElements, DescripteurAE(word::kTypeBrut, c.Octets(c.Octet() % 40)));
    return r;
}

bool FiniDans(const char* tampon, size_t taille)
{
    return std::memchr(tampon, 0, taille) != nullptr;
}

void LisUneReponse(const uint8_t* donnees, size_t taille)
{
    Curseur c{donnees, taille};
    char retour[8] = "", chaine[6] = "abc", e1[5] = "x", e2[5] = "y";
    char* elements[2] = {e1, e2};
    double reels[2] = {1, 2};
    static const char kLue[] = "lue";
    DimensionsWord dimChaines, dimReels;
    AppelWord bloc;
    InitialiseAppelWord(bloc, kResultatChaine, retour, sizeof retour);
    AjouteCourtCode(bloc, 3, 10, 1);
    AjouteChaineCode(bloc, chaine, 11, 0, sizeof chaine);
    AjouteTableauChaines(bloc, CreeDimensionsWord(dimChaines, 1, 2), elements, sizeof e1);
    AjouteTableauReels(bloc, CreeDimensionsWord(dimReels, 2, 1, 2), reels);
    AjouteArgumentChaine(bloc, kLue, 1, 1, 25);
    DescripteurAE reponse = DescripteurAE::Enregistrement();
    if (c.Octet() & 1) reponse.MetsParametre(word::kParamResultat, Enregistrement(c));
    DescripteurAE args = DescripteurAE::Liste();
    for (int k = c.Octet() % 7; k > 0; --k) args.MetsItem(0, Enregistrement(c));
    reponse.MetsParametre(word::kParamArguments, args);
    uint8_t e = c.Octet();
    if (e & 1) reponse.MetsParametre(plat::keyErrorNumber, DescripteurAE::Entier16(static_cast<int16_t>(e)));
    int16_t r = LisReponseWord(reponse, bloc.nombre, bloc.arguments, &bloc.retour);
    FUZZ_VERIFIE(r == kCommandeSansReponse || r == static_cast<int16_t>(e));
    FUZZ_VERIFIE(FiniDans(retour, sizeof retour) && FiniDans(chaine, sizeof chaine));
    FUZZ_VERIFIE(FiniDans(e1, sizeof e1) && FiniDans(e2, sizeof e2));
    FUZZ_VERIFIE(std::strcmp(kLue, "lue") == 0);
}

int32_t Entier(Curseur& c)
{
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | c.Octet();
    // Mostly small values, sometimes any.
    return (v & 0x80000000u) != 0 ? static_cast<int32_t>(v) : static_cast<int32_t>(v % 300) - 20;
}

void LisUneCarte(const uint8_t* donnees, size_t taille)
{
    Curseur c{donnees, taille};
    std::vector<SectionCarte> sections;
    for (int k = c.Octet() % 6; k > 0; --k) {
        SectionCarte s;
        s.debut = Entier(c);
        s.fin = Entier(c);
        s.protegee = (c.Octet() & 1) != 0;
        sections.push_back(s);
    }
    std::vector<ZoneWord> objets;
    for (int k = c.Octet() % 6; k > 0; --k) {
        ZoneWord z;
        z.type = 5;
        z.debut = Entier(c);
        z.fin = std::max(z.debut, Entier(c));
        objets.push_back(z);
    }
    ListeZonesWord carte;
    TexteurWordCtrl::EntoureObjets(carte, sections, objets, 1, true);
    for (const ZoneWord& z : carte)
        FUZZ_VERIFIE(z.debut >= 0 && z.longueur >= 0 && z.fin >= z.debut && z.longueur == z.fin - z.debut);
    std::list<TexteurWordCtrl::PlageMasquee> runs;
    for (int k = c.Octet() % 5; k > 0; --k) runs.push_back({Entier(c), Entier(c)});
    std::u16string texte(c.Octet() % 64, u'a');
    const size_t avant = texte.size();
    TexteurWordCtrl::MasqueTexte(texte, Entier(c), Entier(c), runs);
    FUZZ_VERIFIE(texte.size() == avant);
}

// The revisions a range's host answers: whatever their kinds and bounds,
// the text read loses exactly the characters answered as gone, the entries
// recorded are of positive length and never repeated by a second reading,
// a copy position never stands after its host position, and a write over
// the entries leaves none of negative position.
void LisDesRevisions(const uint8_t* donnees, size_t taille)
{
    Curseur c{donnees, taille};
    std::vector<TexteurWordCommun::RevisionLue> lues;
    for (int k = c.Octet() % 8; k > 0; --k) lues.push_back({c.Octet() % 4, Entier(c), Entier(c)});
    const int32_t debut = Entier(c), fin = Entier(c), origine = Entier(c);
    const auto supprimes = TexteurWordCommun::CoupeRevisions(lues, debut, fin);
    for (size_t i = 0; i < supprimes.size(); ++i) {
        FUZZ_VERIFIE(supprimes[i].first >= 0 && supprimes[i].first < supprimes[i].second);
        FUZZ_VERIFIE(i == 0 || supprimes[i - 1].second < supprimes[i].first);
    }
    std::u16string texte(c.Octet() % 80, u'a');
    const size_t avant = texte.size();
    ListeSegments liste;
    const int32_t debutZone = Entier(c), finZone = std::max(debutZone, Entier(c));
    const int32_t retire = TexteurWordCommun::RetireRevisions(supprimes, origine, texte, &liste, debutZone, finZone);
    FUZZ_VERIFIE(retire >= 0 && texte.size() + static_cast<size_t>(retire) == avant);
    for (const SegmentMasque& s : liste) FUZZ_VERIFIE(s.longueur > 0 && s.position >= 0);
    const ListeSegments une = liste;
    std::u16string encore(avant, u'a');
    TexteurWordCommun::RetireRevisions(supprimes, origine, encore, &liste, debutZone, finZone);
    FUZZ_VERIFIE(liste == une);
    const int32_t h = Entier(c);
    FUZZ_VERIFIE(TexteurWordCommun::CopieDeRevisions(liste, h) <= std::max(h, 0));
    FUZZ_VERIFIE(TexteurWordCommun::CopieDeRevisions(liste, h, debutZone, finZone) <= std::max(h, 0));
    const int32_t a = Entier(c);
    TexteurWordCommun::DecaleRevisions(liste, a, std::max(a, Entier(c)), Entier(c), finZone);
    for (const SegmentMasque& s : liste) FUZZ_VERIFIE(s.longueur > 0 && s.position >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    LisUneReponse(donnees, taille);
    LisUneCarte(donnees, taille);
    LisDesRevisions(donnees, taille);
    static TexteurWord agent;
    char* requete = TexteurWord::TamponRequete();
    size_t n = 0;
    for (size_t i = 0; i < taille && n + 1 < static_cast<size_t>(TexteurWord::kTailleRequete); ++i) {
        if (donnees[i] != 0) requete[n++] = static_cast<char>(donnees[i]);
    }
    requete[n] = 0;
    std::string modele;
    TexteurWord::ExtraisVersionModele(requete, modele);
    FUZZ_VERIFIE(modele.size() <= 8);
    size_t avant = std::strlen(requete);
    FUZZ_VERIFIE(avant <= n);
    agent.ExtraisVersionWord();
    for (int i = 0; i < 12; ++i) {
        TexteurWord::ExtraisNombreFinal(requete);
        const size_t apres = std::strlen(requete);
        FUZZ_VERIFIE(apres <= avant);
        avant = apres;
    }
    std::vector<char> copie(donnees, donnees + taille);
    copie.push_back(0);
    const std::int32_t longueur = TexteurWord::EnleveMarquesCellule(copie.data());
    FUZZ_VERIFIE(longueur == static_cast<std::int32_t>(std::strlen(copie.data())));
    FUZZ_VERIFIE(std::memchr(copie.data(), '\a', static_cast<size_t>(longueur)) == nullptr);
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<fuzz::Octets> graines;
    for (const char* s : {"K 10 20 300 0 0 0 0 0 0 0 0 2001 650", "G 4 8 1 2004 1050", "sansblanc", "  --7 -", "",
                          "D 1 2 3 123456789 123456789012"}) {
        graines.emplace_back(s, s + std::strlen(s));
    }
    // A reply the entries read in full: the return string, a number, a
    // string, two strings of an array, two reals, the string only read.
    auto operande = [](fuzz::Octets& o, uint8_t type, uint16_t longueur) {
        fuzz::Octets x(24, 0);
        x[9] = static_cast<uint8_t>(longueur);
        x[11] = type;
        o.insert(o.end(), x.begin(), x.end());
    };
    fuzz::Octets r = {1, 0x01};
    operande(r, 0x04, 4);
    r.insert(r.end(), {4, 'm', 'o', 't', 's', 5, 0x00});
    operande(r, 0x01, 0);
    r.push_back(0x01);
    operande(r, 0x04, 2);
    r.insert(r.end(), {2, 'o', 'k', 0x06});
    operande(r, 0x14, 4);
    r.insert(r.end(), {4, 1, 0, 2, 0, 2, 3, 'u', 'n', 0, 4, 'd', 'e', 'u', 'x', 0x0A});
    operande(r, 0x13, 0);
    r.insert(r.end(), {6, 2, 0, 1, 0, 2, 0, 16});
    r.insert(r.end(), 16, 0);
    r.push_back(0x01);
    operande(r, 0x04, 0);
    r.insert(r.end(), {3, 'l', 'u', 'e', 7});
    graines.push_back(r);
    return graines;
}
