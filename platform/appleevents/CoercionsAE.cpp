#include "platform/appleevents/CoercionsAE.h"

#include <unicode/ustring.h>

#include <cstring>
#include <optional>

#include "platform/strings/Codages.h"

namespace plat {

namespace {

bool EstTexte(OSType t)
{
    return t == typeChar || t == typeUTF8Text || t == typeUnicodeText || t == typeUTF16ExternalRepresentation;
}

std::optional<int64_t> Nombre(const DescripteurAE& de)
{
    const auto& o = de.Donnees();
    if (de.Type() == typeSInt32 && o.size() == 4) {
        return static_cast<int32_t>((uint32_t{o[0]} << 24) | (uint32_t{o[1]} << 16) | (uint32_t{o[2]} << 8) | o[3]);
    }
    if (de.Type() == typeSInt16 && o.size() == 2) return static_cast<int16_t>((o[0] << 8) | o[1]);
    if (de.Type() == typeBoolean && o.size() == 1 && o[0] <= 1) return o[0];
    if (de.Type() == typeTrue) return 1;
    if (de.Type() == typeFalse) return 0;
    if (EstTexte(de.Type())) {
        std::u16string t;
        if (!CoercionsAE::TexteUtf16(de, t)) return std::nullopt;
        size_t i = 0, fin = t.size();
        while (i < fin && t[i] == u' ') ++i;
        while (fin > i && t[fin - 1] == u' ') --fin;
        bool negatif = false;
        if (i < fin && (t[i] == u'-' || t[i] == u'+')) negatif = t[i++] == u'-';
        if (i == fin) return std::nullopt;
        int64_t v = 0;
        for (; i < fin; ++i) {
            if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
            v = v * 10 + (t[i] - u'0');
            if (v > (int64_t{1} << 32)) return std::nullopt;
        }
        return negatif ? -v : v;
    }
    return std::nullopt;
}

}  // namespace

bool CoercionsAE::TexteUtf16(const DescripteurAE& de, std::u16string& texte)
{
    const auto& o = de.Donnees();
    texte.clear();
    switch (de.Type()) {
        case typeChar: {
            const TableMonoOctet& table = DonneTableMonoOctet(Codage::MacRoman);
            texte.reserve(o.size());
            for (uint8_t c : o) {
                UniChar u = table.versUnicode[c];
                if (u == TableMonoOctet::kNonDefini) return false;
                texte += static_cast<char16_t>(u);
            }
            return true;
        }
        case typeUTF8Text: {
            if (o.empty()) return true;
            UErrorCode err = U_ZERO_ERROR;
            int32_t n = 0;
            u_strFromUTF8(nullptr, 0, &n, reinterpret_cast<const char*>(o.data()), static_cast<int32_t>(o.size()),
                          &err);
            if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return false;
            texte.resize(static_cast<size_t>(n));
            err = U_ZERO_ERROR;
            u_strFromUTF8(reinterpret_cast<UChar*>(texte.data()), n, &n, reinterpret_cast<const char*>(o.data()),
                          static_cast<int32_t>(o.size()), &err);
            return U_SUCCESS(err) || err == U_STRING_NOT_TERMINATED_WARNING;
        }
        case typeUnicodeText: {
            if (o.size() % 2 != 0) return false;
            texte.resize(o.size() / 2);
            // An empty text copies nothing (its buffers may be null).
            if (!o.empty()) std::memcpy(texte.data(), o.data(), o.size());
            return true;
        }
        case typeUTF16ExternalRepresentation: {
            if (o.size() % 2 != 0) return false;
            bool grosBout = true;
            size_t debut = 0;
            if (o.size() >= 2 && o[0] == 0xFE && o[1] == 0xFF) {
                debut = 2;
            } else if (o.size() >= 2 && o[0] == 0xFF && o[1] == 0xFE) {
                grosBout = false;
                debut = 2;
            }
            for (size_t i = debut; i < o.size(); i += 2) {
                texte += static_cast<char16_t>(grosBout ? (o[i] << 8) | o[i + 1] : (o[i + 1] << 8) | o[i]);
            }
            return true;
        }
        default: return false;
    }
}

bool CoercionsAE::DescDeTexte(const std::u16string& texte, OSType type, DescripteurAE& resultat)
{
    std::vector<uint8_t> o;
    switch (type) {
        case typeChar: {
            const TableMonoOctet& table = DonneTableMonoOctet(Codage::MacRoman);
            o.reserve(texte.size());
            for (char16_t c : texte) {
                if (!table.Contient(c)) return false;
                o.push_back(table.depuisUnicode[c]);
            }
            break;
        }
        case typeUTF8Text: {
            if (!texte.empty()) {
                UErrorCode err = U_ZERO_ERROR;
                int32_t n = 0;
                const UChar* s = reinterpret_cast<const UChar*>(texte.data());
                u_strToUTF8(nullptr, 0, &n, s, static_cast<int32_t>(texte.size()), &err);
                if (err != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(err)) return false;
                o.resize(static_cast<size_t>(n));
                err = U_ZERO_ERROR;
                u_strToUTF8(reinterpret_cast<char*>(o.data()), n, &n, s, static_cast<int32_t>(texte.size()), &err);
                if (U_FAILURE(err)) return false;
            }
            break;
        }
        case typeUnicodeText:
            o.resize(texte.size() * 2);
            // An empty text copies nothing (its buffers may be null).
            if (!o.empty()) std::memcpy(o.data(), texte.data(), o.size());
            break;
        case typeUTF16ExternalRepresentation:
            o = {0xFE, 0xFF};
            for (char16_t c : texte) {
                o.push_back(static_cast<uint8_t>(c >> 8));
                o.push_back(static_cast<uint8_t>(c));
            }
            break;
        default: return false;
    }
    resultat = DescripteurAE(type, std::move(o));
    return true;
}

OSErr CoercionsAE::Coerce(const DescripteurAE& de, OSType vers, DescripteurAE& resultat)
{
    const OSType t = de.Type();
    if (vers == t || vers == typeWildCard) {
        resultat = de;
        return noErr;
    }
    // Records and events.
    if (de.EstEnregistrement() && vers != typeAEList && vers != typeAppleEvent) {
        resultat = de;
        resultat.ChangeTypeEnregistrement(vers);
        return noErr;
    }
    if (de.EstEvenement() && vers == typeAERecord) {
        resultat = DescripteurAE::Enregistrement();
        resultat.Elements() = de.Elements();
        return noErr;
    }
    if (de.EstEnregistrement() && vers == typeAppleEvent) {
        resultat = DescripteurAE::Evenement(0, 0, DescripteurAE());
        resultat.Elements() = de.Elements();
        return noErr;
    }
    if (de.DonneForme() != DescripteurAE::Forme::Octets) return errAECoercionFail;
    // Codes.
    if ((t == typeEnumerated && vers == typeType) || (t == typeType && vers == typeEnumerated)) {
        if (de.Donnees().size() != 4) return errAECoercionFail;
        resultat = DescripteurAE(vers, de.Donnees());
        return noErr;
    }
    // Texts among themselves.
    if (EstTexte(t) && EstTexte(vers)) {
        std::u16string texte;
        if (!TexteUtf16(de, texte) || !DescDeTexte(texte, vers, resultat)) return errAECoercionFail;
        return noErr;
    }
    // Numbers, booleans and decimal texts.
    const bool numeriqueVers = vers == typeSInt32 || vers == typeSInt16 || vers == typeBoolean;
    const bool numeriqueDe = t == typeSInt32 || t == typeSInt16 || t == typeBoolean || t == typeTrue || t == typeFalse;
    if ((numeriqueVers && (numeriqueDe || EstTexte(t))) || (EstTexte(vers) && (t == typeSInt32 || t == typeSInt16))) {
        std::optional<int64_t> v = Nombre(de);
        if (!v) return errAECoercionFail;
        // Text coerces to a boolean only through a number; a boolean never
        // reads as text.
        if (vers == typeSInt32) {
            if (*v < INT32_MIN || *v > INT32_MAX) return errAECoercionFail;
            resultat = DescripteurAE::Entier32(static_cast<int32_t>(*v));
        } else if (vers == typeSInt16) {
            if (*v < INT16_MIN || *v > INT16_MAX) return errAECoercionFail;
            resultat = DescripteurAE::Entier16(static_cast<int16_t>(*v));
        } else if (vers == typeBoolean) {
            if (EstTexte(t) || (*v != 0 && *v != 1)) return errAECoercionFail;
            resultat = DescripteurAE::Booleen(*v == 1);
        } else {
            std::string decimal = std::to_string(*v);
            if (!DescDeTexte(std::u16string(decimal.begin(), decimal.end()), vers, resultat)) return errAECoercionFail;
        }
        return noErr;
    }
    return errAECoercionFail;
}

}  // namespace plat
