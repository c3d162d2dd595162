/*
 * Orders dictionary records in two ways: a ranking by relevance to a searched text, as a cascade
 * where the first criterion that separates two records decides, and an alphabetical sort for
 * display. RangFlexions gives a separate rank for inflection codes that neither order uses.
 */
#include "dictionaries/CompareInfoPourFormeDico.h"

namespace bdx {

namespace {

constexpr uint32_t kCategNom = 45;
constexpr uint32_t kCategAdjectif = 51;
constexpr uint32_t kCategVerbe = 151;
constexpr uint8_t kFlexionVedette = 42;

// A verb none of whose codes is 42.
bool EstVerbeSansVedette(const InfoPourFormeDico& info)
{
    // A verb with no codes at all passes the test too.
    if (info.maCateg != kCategVerbe) return false;
    for (unsigned long i = 0; i < info.mesNosFlexions.DonneTaille(); ++i)
        if (info.mesNosFlexions[i] == kFlexionVedette) return false;
    return true;
}

bool EstNomOuAdjectif(const InfoPourFormeDico& info)
{
    return info.maCateg == kCategNom || info.maCateg == kCategAdjectif;
}

}  // namespace

bool EstAffixe(uint32_t categorie)
{
    return categorie == 2 || categorie == 3;
}

int RangFlexions(const InfoPourFormeDico& info)
{
    // 51 is both the starting value and the rank of codes above 50, so such codes never improve
    // the result. Codes below 42 move up by one to leave 0 free: 10 and 45 give 11 and 45, hence
    // 11.
    int rang = 51;
    for (unsigned long i = 0; i < info.mesNosFlexions.DonneTaille(); ++i) {
        const int code = info.mesNosFlexions[i];
        int r = 51;
        if (code == kFlexionVedette)
            r = 0;
        else if (code < kFlexionVedette)
            r = code + 1;
        else if (code <= 50)
            r = code;
        if (r < rang) rang = r;
    }
    return rang;
}

bool CompareInfoPourFormeDico::operator()(const InfoPourFormeDico& a, const InfoPourFormeDico& b) const
{
    constexpr int kSansAccentsNiCasse = UniChaine::kOptionAccents | UniChaine::kOptionCasse;
    // Each criterion: the value that ranks first is true.
    auto decide = [](bool pa, bool pb, bool& resultat) {
        // Equal answers leave the result untouched and pass to the next criterion, which keeps the
        // comparison false both ways for a full tie.
        if (pa == pb) return false;
        resultat = pa;
        return true;
    };
    bool r = false;
    if (decide(a.maForme.Egal(maVedette, kSansAccentsNiCasse), b.maForme.Egal(maVedette, kSansAccentsNiCasse), r))
        return r;
    if (decide(!EstAffixe(a.maCateg), !EstAffixe(b.maCateg), r)) return r;
    // Searching "cote", both "cote" and "côté" pass the first test; this one puts "cote" ahead.
    if (decide(a.maForme == maVedette, b.maForme == maVedette, r)) return r;
    if (decide(!(a.booleens & InfoPourFormeDico::kCachee), !(b.booleens & InfoPourFormeDico::kCachee), r)) return r;
    if (decide(!(a.booleens & InfoPourFormeDico::kApres), !(b.booleens & InfoPourFormeDico::kApres), r)) return r;
    // Without a favoured category the test is skipped.
    if (onFavoriseCateg != 0 && decide(a.maCateg == onFavoriseCateg, b.maCateg == onFavoriseCateg, r)) return r;
    if (decide((a.booleens & InfoPourFormeDico::kCourante) != 0, (b.booleens & InfoPourFormeDico::kCourante) != 0, r))
        return r;
    // This criterion looks at the pair, not at one record: it needs a verb on one side and a noun
    // or adjective on the other. False here means that b goes first.
    if (EstVerbeSansVedette(a) && EstNomOuAdjectif(b)) return false;
    if (EstVerbeSansVedette(b) && EstNomOuAdjectif(a)) return true;
    if (a.maFreq != b.maFreq) return a.maFreq > b.maFreq;
    return a.maForme.CommencePar(maVedette) && !b.maForme.CommencePar(maVedette);
}

bool OrdreAlphabetiqueInfoPourFormeDico(const InfoPourFormeDico& a, const InfoPourFormeDico& b)
{
    if (a.maForme != b.maForme) return a.maForme < b.maForme;
    if (a.monNoMot != b.monNoMot) return a.monNoMot < b.monNoMot;
    if (a.monNoMotRepresentant != b.monNoMotRepresentant) return a.monNoMotRepresentant < b.monNoMotRepresentant;
    // The lower frequency comes first here, the reverse of the ranking above.
    return a.maFreq < b.maFreq;
}

}  // namespace bdx
