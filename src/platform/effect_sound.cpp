// EffectSound: the short sounds of clicks, keys and answers, played without waiting.
#include "platform/effect_sound.h"

#include "platform/gst_support.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPointer>

#include <gst/gst.h>

namespace {

// playbin's flag for playing the sound of a file and nothing else.
constexpr guint PlayAudioOnly = 0x2;

} // namespace

EffectSound::EffectSound(const QString &sink, QObject *parent)
    : QObject(parent)
{
    GstElement *playbin = GstSupport::makeElement("playbin", &m_setupError);
    if (!playbin)
        return;
    GstElement *audio = GstSupport::makeSink(sink, &m_setupError);
    if (!audio) {
        // Nothing has taken over the playbin yet, so it is released here. m_playbin stays null,
        // which the other methods test before they use the player.
        gst_object_unref(playbin);
        return;
    }
    g_object_set(playbin, "audio-sink", audio, "flags", PlayAudioOnly, nullptr);
    // A new element's reference is floating; sinking it makes it this object's own, given back in
    // the destructor.
    m_playbin = GST_ELEMENT(gst_object_ref_sink(playbin));
    m_pump = new GstBusPump(m_playbin, [this](GstMessage *message) { onMessage(message); }, {}, this);
}

EffectSound::~EffectSound()
{
    if (!m_playbin)
        return;
    // GStreamer wants an element in the NULL state before its last reference goes.
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    // Deleted by hand because, as a child object, the pump would otherwise outlive the reference
    // released next.
    delete m_pump;
    gst_object_unref(m_playbin);
}

EffectSound &EffectSound::shared()
{
    // The application owns the player and deletes it; the QPointer then turns null instead of
    // dangling.
    static QPointer<EffectSound> player;
    if (!player)
        player = new EffectSound(MediaOutputs::defaults().gstAudio, QCoreApplication::instance());
    return *player;
}

bool EffectSound::play(const QString &path)
{
    // Comes before the file check, so a missing file also cuts off the sound still playing.
    stop();
    if (!m_playbin || !QFileInfo(path).isFile())
        return false;
    gchar *uri = gst_filename_to_uri(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), nullptr);
    g_object_set(m_playbin, "uri", uri, nullptr);
    g_free(uri);
    // Starting is asynchronous: anything but an immediate failure counts as playing, and a later
    // error arrives in onMessage().
    m_playing = gst_element_set_state(m_playbin, GST_STATE_PLAYING) != GST_STATE_CHANGE_FAILURE;
    if (!m_playing) {
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        m_pump->discard();
    }
    return m_playing;
}

void EffectSound::stop()
{
    if (!m_playbin)
        return;
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    m_pump->discard(); // the end of the cut-off sound is no news
    m_playing = false;
}

void EffectSound::onMessage(GstMessage *message)
{
    const GstMessageType type = GST_MESSAGE_TYPE(message);
    if (!m_playing || (type != GST_MESSAGE_EOS && type != GST_MESSAGE_ERROR))
        return;
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    // Cleared before the signal, so a slot that calls play() at once keeps the new sound's state.
    m_playing = false;
    Q_EMIT finished();
}
