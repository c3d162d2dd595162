/*
 * Decides from the user's settings whether a row of the detection table is active, and tells which
 * preference ids govern that row. AlerteEstActivee takes an alert type, finds its row in
 * TableInfoDetections and hands that row to TypeAlerteEstActif, which holds the rules in one
 * switch. DonnePrefsDuTypeAlerte is a second switch over the same row numbers, so a change to a
 * regional or language-level rule in one has to be mirrored in the other. Both switches work on
 * row indexes, not on alert types, and nothing is kept between calls.
 */
#include "settings/ActivationDetections.h"

#include <initializer_list>

#include "settings/TableInfoDetections.h"

namespace {

// A three-state code flags at least the certain expressions.
bool Au1(std::uint8_t code)
{
    // Code 2 passes as well, so a row tested with Au1 stays active when the setting moves from 1
    // to 2, while one tested with Au2 joins it only at 2.
    return code >= 1;
}
// A three-state code flags every possible expression.
bool Au2(std::uint8_t code)
{
    return code > 1;
}

// True as soon as one of the six regional codes is 1 or more. With Suisse at 1 and the others at
// 0, this holds and UneRegionAu2 does not.
bool UneRegionAu1(const _Regionalismes& g)
{
    return Au1(g.alerterBelgique) || Au1(g.alerterFrance) || Au1(g.alerterQuebec) || Au1(g.alerterSuisse) ||
           Au1(g.alerterAntilles) || Au1(g.alerterAutres);
}

bool UneRegionAu2(const _Regionalismes& g)
{
    return Au2(g.alerterBelgique) || Au2(g.alerterFrance) || Au2(g.alerterQuebec) || Au2(g.alerterSuisse) ||
           Au2(g.alerterAntilles) || Au2(g.alerterAutres);
}

// Adds to what the set already holds, and an id present twice is stored once, so a caller can
// gather the ids of several rows in one set.
void Ajoute(std::set<std::uint16_t>& ids, std::initializer_list<std::uint16_t> valeurs)
{
    ids.insert(valeurs.begin(), valeurs.end());
}

}  // namespace

// The row is the index in TableInfoDetections, not the type number stored there. Most groups
// combine a family switch with a three-state code: a family switch at 0 silences those rows
// whatever their codes say.
bool TypeAlerteEstActif(std::uint16_t ligne, _Reglages r)
{
    const bool reg = r.regionalismes.alerterRegionalismes != 0;
    const bool niv = r.niveaux.alerterNiveauxDeLangue != 0;
    const bool inc = r.inconvenants.alerterInconvenants != 0;
    const bool off = r.offensants.alerterOffensants != 0;
    const bool conf = r.confusions.alerterConfusions != 0;
    // Already includes the confusions switch, so the rows using it need not test conf again.
    const bool rares = conf && r.confusions.alerterMotsRares != 0;
    // Reads the regional code directly, without reg: an author region of 3, or a Quebec code of 1
    // or 2, is enough even when regionalisms are switched off.
    const bool quebecFauxAmis = r.auteur.region == 3 || Au1(r.regionalismes.alerterQuebec);

    switch (ligne) {
        // Kinds that are never shown.
        case 231:
        case 232:
        case 233:
        case 234:
        case 235:
        case 236:
        case 237:
        case 238:
        case 239:
        case 240:
        case 241:
        case 242:
        case 243:
        case 244:
        case 245:
        // These rows need an explicit false, since a row without a case falls to the default and
        // is active.
        case 246: return false;

        // Regionalisms.
        case 25:
        case 26:
        case 250:
        case 252:
        case 262:
        case 263:
        case 264:
        case 265:
        case 267:
        case 270:
        case 272:
        // With the Quebec code at 1, row 250 is active and row 251 is not; at 2 both are; at 0, or
        // with reg false, neither is.
        case 274: return reg && Au1(r.regionalismes.alerterQuebec);
        case 251:
        case 253:
        case 266:
        case 268:
        case 269:
        case 271:
        case 273:
        case 275: return reg && Au2(r.regionalismes.alerterQuebec);
        case 254:
        case 282: return reg && Au1(r.regionalismes.alerterAutres);
        case 255:
        case 283: return reg && Au2(r.regionalismes.alerterAutres);
        case 256:
        case 258: return reg && Au1(r.regionalismes.alerterBelgique);
        case 257:
        case 259: return reg && Au2(r.regionalismes.alerterBelgique);
        case 278:
        case 280:
        case 284:
        case 286: return reg && Au1(r.regionalismes.alerterFrance);
        case 279:
        case 281:
        case 285:
        case 287: return reg && Au2(r.regionalismes.alerterFrance);
        case 288: return reg && Au1(r.regionalismes.alerterSuisse);
        case 289: return reg && Au2(r.regionalismes.alerterSuisse);
        case 276: return reg && Au1(r.regionalismes.alerterAntilles);
        case 277: return reg && Au2(r.regionalismes.alerterAntilles);
        case 290: return reg && UneRegionAu1(r.regionalismes);
        case 291: return reg && UneRegionAu2(r.regionalismes);

        // Language levels.
        case 165:
        case 166: return niv && Au1(r.niveaux.alerterFamiliers);
        case 167: return niv && Au2(r.niveaux.alerterFamiliers);
        case 168: return niv && (Au1(r.niveaux.alerterFamiliers) || Au1(r.niveaux.alerterArchaiques));
        // Rows that belong to two levels are active if either setting asks for them.
        case 169:
        // The two thresholds differ: familiar needs 2, archaic only 1. With familiar at 1 and
        // archaic at 0, row 168 is active but 169 and 170 are not; archaic at 1 activates all
        // three.
        case 170: return niv && (Au2(r.niveaux.alerterFamiliers) || Au1(r.niveaux.alerterArchaiques));
        case 171:
        case 172: return niv && Au1(r.niveaux.alerterLitteraires);
        case 173: return niv && Au2(r.niveaux.alerterLitteraires);
        case 174: return niv && (Au1(r.niveaux.alerterLitteraires) || Au1(r.niveaux.alerterArchaiques));
        case 175: return niv && (Au2(r.niveaux.alerterLitteraires) || Au1(r.niveaux.alerterArchaiques));
        case 176: return niv && Au1(r.niveaux.alerterVulgaires);
        case 177: return niv && Au2(r.niveaux.alerterVulgaires);
        case 178: return niv && Au1(r.niveaux.alerterArgotiques);
        case 179: return niv && Au2(r.niveaux.alerterArgotiques);
        case 180: return niv && Au1(r.niveaux.alerterArchaiques);
        case 181: return niv && Au2(r.niveaux.alerterArchaiques);

        // Improper expressions.
        case 183:
        // This setting has no row tested with Au2, so codes 1 and 2 give the same result.
        case 184: return inc && Au1(r.inconvenants.alerterJuron);
        case 185:
        case 187: return inc && Au1(r.inconvenants.alerterScato);
        case 186:
        case 188: return inc && Au2(r.inconvenants.alerterScato);
        case 189:
        case 191: return inc && Au1(r.inconvenants.alerterSexuel);
        case 190:
        case 192: return inc && Au2(r.inconvenants.alerterSexuel);
        case 193:
        case 195: return inc && Au1(r.inconvenants.alerterViolent);
        case 194:
        case 196: return inc && Au2(r.inconvenants.alerterViolent);

        // Offensive expressions.
        case 197: return off && Au1(r.offensants.alerterClasseSociale);
        case 198: return off && Au2(r.offensants.alerterClasseSociale);
        case 199:
        case 201:
        case 203:
        case 205:
        case 207:
        case 209:
        case 221:
        case 227: return off && Au1(r.offensants.alerterPejoratifHumain);
        case 200:
        case 202:
        case 204:
        case 206:
        case 208:
        case 210:
        case 222:
        case 228: return off && Au2(r.offensants.alerterPejoratifHumain);
        case 211: return off && Au1(r.offensants.alerterInjurieux);
        case 212: return off && Au2(r.offensants.alerterInjurieux);
        case 213: return off && Au1(r.offensants.alerterMetier);
        case 214: return off && Au2(r.offensants.alerterMetier);
        case 215: return off && Au1(r.offensants.alerterHomophobe);
        case 216: return off && Au2(r.offensants.alerterHomophobe);
        case 217:
        case 219: return off && Au1(r.offensants.alerterPejoratifChose);
        case 218:
        case 220: return off && Au2(r.offensants.alerterPejoratifChose);
        case 223: return off && Au1(r.offensants.alerterRaciste);
        case 224: return off && Au2(r.offensants.alerterRaciste);
        case 225: return off && Au1(r.offensants.alerterPolitique);
        case 226: return off && Au2(r.offensants.alerterPolitique);
        case 229: return off && Au1(r.offensants.alerterSexiste);
        case 230: return off && Au2(r.offensants.alerterSexiste);

        // Confusions.
        case 105: return !conf || r.confusions.alerterHomonymes == 0;
        case 106: return conf && Au1(r.confusions.alerterHomonymes);
        case 107: return conf && Au2(r.confusions.alerterHomonymes);
        case 109: return conf && Au1(r.confusions.alerterParonymes);
        case 110: return conf && Au2(r.confusions.alerterParonymes);
        case 102: return conf && Au1(r.confusions.alerterSemantiques);
        case 103: return conf && Au2(r.confusions.alerterSemantiques);
        case 112: return conf && Au1(r.confusions.alerterDiverses);
        case 113: return conf && Au2(r.confusions.alerterDiverses);
        case 496: return rares;
        // Rows 497 to 499 are active only while the homonym or paronym codes they test are 0. With
        // rares true, homonyms at 0 and paronyms at 1, rows 496 and 498 are active, 497 and 499
        // are not.
        case 498: return rares && r.confusions.alerterHomonymes == 0;
        case 497: return rares && r.confusions.alerterHomonymes == 0 && r.confusions.alerterParonymes == 0;
        case 499: return rares && r.confusions.alerterParonymes == 0;

        // False friends: no family flag, and the Quebec code without the
        // regionalism flag.
        case 90:
        case 94: return Au1(r.expressionsAnglaises.alerterFauxAmis);
        case 91: return Au2(r.expressionsAnglaises.alerterFauxAmis);
        case 92: return Au1(r.expressionsAnglaises.alerterFauxAmis) && quebecFauxAmis;
        case 93: return Au2(r.expressionsAnglaises.alerterFauxAmis) && quebecFauxAmis;

        // A row with no rule above depends on no setting and is active.
        default: return true;
    }
}

// Searches the table from its start, and the first row carrying the type decides, even if a later
// row has the same one.
bool AlerteEstActivee(std::uint16_t type, _Reglages reglages)
{
    for (int ligne = 0; ligne < kNbTypesDetection; ++ligne) {
        if (TableInfoDetections[static_cast<std::size_t>(ligne)].monNoType == type)
            return TypeAlerteEstActif(static_cast<std::uint16_t>(ligne), reglages);
    }
    // A type absent from the table counts as active, in line with the default of
    // TypeAlerteEstActif.
    return true;
}

// Takes a row index, as TypeAlerteEstActif does, and adds to ids without clearing it.
void DonnePrefsDuTypeAlerte(std::uint16_t ligne, std::set<std::uint16_t>& ids)
{
    switch (ligne) {
        case 256:
        // Ids go in pairs per setting: the even one for rows tested with Au1, the next odd one for
        // rows tested with Au2. Belgium thus has 20 for row 256 and 21 for row 257.
        case 258: Ajoute(ids, {20}); break;
        case 257:
        case 259: Ajoute(ids, {21}); break;
        case 278:
        case 280:
        case 284:
        case 286: Ajoute(ids, {22}); break;
        case 279:
        case 281:
        case 285:
        case 287: Ajoute(ids, {23}); break;
        case 25:
        case 26:
        case 250:
        case 252:
        case 262:
        case 263:
        case 264:
        case 265:
        case 267:
        case 270:
        case 272:
        case 274: Ajoute(ids, {24}); break;
        case 251:
        case 253:
        case 266:
        case 268:
        case 269:
        case 271:
        case 273:
        case 275: Ajoute(ids, {25}); break;
        case 288: Ajoute(ids, {26}); break;
        case 289: Ajoute(ids, {27}); break;
        case 276: Ajoute(ids, {28}); break;
        case 277: Ajoute(ids, {29}); break;
        case 254:
        case 282: Ajoute(ids, {30}); break;
        case 255:
        case 283: Ajoute(ids, {31}); break;
        case 176: Ajoute(ids, {32}); break;
        case 177: Ajoute(ids, {33}); break;
        case 165:
        case 166: Ajoute(ids, {34}); break;
        case 167: Ajoute(ids, {35}); break;
        case 178: Ajoute(ids, {36}); break;
        case 179: Ajoute(ids, {37}); break;
        case 171:
        case 172: Ajoute(ids, {38}); break;
        case 173: Ajoute(ids, {39}); break;
        case 180: Ajoute(ids, {40}); break;
        case 181: Ajoute(ids, {41}); break;
        // Two ids, because either setting can activate the row; rows 169 and 170 pair 35 with 40,
        // matching their unequal thresholds.
        case 168: Ajoute(ids, {34, 40}); break;
        case 169:
        case 170: Ajoute(ids, {35, 40}); break;
        case 174: Ajoute(ids, {38, 40}); break;
        case 175: Ajoute(ids, {39, 40}); break;
        // The even ids of all six regions, as UneRegionAu1 tests them; row 291 takes the odd ones
        // for UneRegionAu2.
        case 290: Ajoute(ids, {20, 22, 24, 26, 28, 30}); break;
        case 291: Ajoute(ids, {21, 23, 25, 27, 29, 31}); break;
        // Other rows leave the set as it was, including those of the improper, offensive,
        // confusion and false-friend groups, though settings do govern them.
        default: break;
    }
}
