#pragma once
// Test helper: a sine tone encoded in Ogg Vorbis (one logical stream, the
// serial number the tone's frequency, one page per audio packet), mono or
// stereo (the right channel a fifth above the left), of the given rate and
// length.

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace panorel::essai {

inline std::vector<uint8_t> EncodeTon(double frequence, int canaux = 1, int taux = 22050, double secondes = 0.3)
{
    vorbis_info vi;
    vorbis_info_init(&vi);
    vorbis_encode_init_vbr(&vi, canaux, taux, 0.3f);
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_dsp_state vd;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block vb;
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, static_cast<int>(frequence));
    std::vector<uint8_t> ogg;
    ogg_page page;
    auto ecrisPage = [&] {
        ogg.insert(ogg.end(), page.header, page.header + page.header_len);
        ogg.insert(ogg.end(), page.body, page.body + page.body_len);
    };
    ogg_packet entete, commentaire, code;
    vorbis_analysis_headerout(&vd, &vc, &entete, &commentaire, &code);
    ogg_stream_packetin(&os, &entete);
    ogg_stream_packetin(&os, &commentaire);
    ogg_stream_packetin(&os, &code);
    while (ogg_stream_flush(&os, &page) != 0) ecrisPage();
    const int n = static_cast<int>(taux * secondes);
    float** tampon = vorbis_analysis_buffer(&vd, n);
    for (int c = 0; c < canaux; ++c) {
        const double f = c == 0 ? frequence : frequence * 1.5;
        for (int i = 0; i < n; ++i) tampon[c][i] = static_cast<float>(0.4 * std::sin(2 * M_PI * f * i / taux));
    }
    vorbis_analysis_wrote(&vd, n);
    vorbis_analysis_wrote(&vd, 0);
    bool fin = false;
    while (!fin && vorbis_analysis_blockout(&vd, &vb) == 1) {
        vorbis_analysis(&vb, nullptr);
        vorbis_bitrate_addblock(&vb);
        ogg_packet paquet;
        while (vorbis_bitrate_flushpacket(&vd, &paquet)) {
            ogg_stream_packetin(&os, &paquet);
            // A page a packet: a pure tone packs small, and the tests need
            // streams of several audio pages.
            while (!fin && ogg_stream_flush(&os, &page) != 0) {
                ecrisPage();
                fin = ogg_page_eos(&page) != 0;
            }
        }
    }
    while (ogg_stream_flush(&os, &page) != 0) ecrisPage();
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return ogg;
}

}  // namespace panorel::essai
