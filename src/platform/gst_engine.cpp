// GstEngine: the backup media engine, over a GStreamer playbin; positions in milliseconds.
#include "platform/gst_engine.h"

#include <QFile>
#include <QFileInfo>

#include <gst/gst.h>
#include <gst/video/videooverlay.h>

#include <algorithm>
#include <cmath>

namespace {

// The stretch ends this far past the end hint, so that the position read at the stop is
// past the hint.
constexpr qint64 HintMarginMs = 1;

qint64 toMs(gint64 ns)
{
    return (ns + GST_MSECOND / 2) / GST_MSECOND;
}

} // namespace

GstEngine::GstEngine(const MediaOutputs &outputs, QObject *parent)
    : MediaEngine(parent)
{
    if (!GstSupport::ensureStarted(&m_setupError))
        return;
    GstElement *playbin = GstSupport::makeElement("playbin", &m_setupError);
    if (!playbin)
        return;
    GstElement *audio = GstSupport::makeSink(outputs.gstAudio, &m_setupError);
    GstElement *video = audio ? GstSupport::makeSink(outputs.gstVideo, &m_setupError) : nullptr;
    if (!audio || !video) {
        if (audio)
            gst_object_unref(audio);
        gst_object_unref(playbin);
        return;
    }
    g_object_set(playbin, "audio-sink", audio, "video-sink", video, nullptr);
    m_playbin = GST_ELEMENT(gst_object_ref_sink(playbin));
    m_pump = new GstBusPump(
        m_playbin, [this](GstMessage *message) { onMessage(message); },
        [this](GstMessage *message) { return onSyncMessage(message); }, this);
}

GstEngine::~GstEngine()
{
    if (!m_playbin)
        return;
    gst_element_set_state(m_playbin, GST_STATE_NULL);
    delete m_pump;
    if (m_overlay)
        gst_object_unref(m_overlay);
    gst_object_unref(m_playbin);
}

bool GstEngine::open(const QString &path)
{
    setPath(path);
    setEndHintValue(-1);
    if (!m_playbin) {
        fail(m_setupError);
        return false;
    }
    forgetFile();
    if (!QFileInfo(path).isFile()) {
        fail(QStringLiteral("找不到媒体文件：%1").arg(path));
        return false;
    }

    gchar *uri = gst_filename_to_uri(QFile::encodeName(QFileInfo(path).absoluteFilePath()).constData(), nullptr);
    g_object_set(m_playbin, "uri", uri, nullptr);
    g_free(uri);
    m_opening = true;
    m_wantPlay = autoStart();
    setPlayState(PlayState::Transitioning);
    if (gst_element_set_state(m_playbin, GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
        // The reason is on the bus already.
        m_pump->drain();
        if (m_opening)
            fail(QStringLiteral("无法打开媒体文件“%1”。").arg(path));
        return false;
    }
    return true;
}

void GstEngine::close()
{
    forgetFile();
    setEndHintValue(-1);
    setPath(QString());
    setPlayState(PlayState::Undefined);
}

void GstEngine::forgetFile()
{
    if (m_playbin) {
        gst_element_set_state(m_playbin, GST_STATE_NULL);
        m_pump->discard(); // what the old file left on the bus is no news
    }
    m_opening = false;
    m_loaded = false;
    m_wantPlay = false;
    m_from.reset();
    m_seeking = false;
    m_segmentStop = -1;
    m_atEnd = false;
    m_lastPos = 0;
    m_duration = 0;
    m_seekSeqnum = 0;
    m_missing.clear();
}

void GstEngine::fail(const QString &message)
{
    if (m_playbin)
        gst_element_set_state(m_playbin, GST_STATE_NULL);
    m_opening = false;
    m_loaded = false;
    m_wantPlay = false;
    m_seeking = false;
    setPlayState(PlayState::Undefined);
    reportError(message);
}

void GstEngine::play()
{
    if (m_opening) {
        m_wantPlay = true;
        return;
    }
    if (m_loaded)
        startPlaying();
}

void GstEngine::startPlaying()
{
    const qint64 start = m_from ? *m_from : queryPosition();
    const qint64 stop = stopFor(start);
    if (m_from || m_atEnd || stop != m_segmentStop) {
        seekTo(start, stop);
        if (!m_loaded)
            return; // the file failed meanwhile
    }
    m_from.reset();
    gst_element_set_state(m_playbin, GST_STATE_PLAYING);
    setPlayState(PlayState::Playing);
}

void GstEngine::seekTo(qint64 start, qint64 stop)
{
    // What happened before the seek is taken first, so that what follows is the seek's.
    m_pump->drain();
    if (!m_loaded)
        return;
    GstEvent *seek = gst_event_new_seek(1.0, GST_FORMAT_TIME,
                                        GstSeekFlags(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                                        GST_SEEK_TYPE_SET, start * GST_MSECOND, GST_SEEK_TYPE_SET,
                                        stop >= 0 ? gint64(stop * GST_MSECOND) : gint64(GST_CLOCK_TIME_NONE));
    const guint32 seqnum = gst_event_get_seqnum(seek);
    const bool ok = gst_element_send_event(m_playbin, seek);
    if (ok)
        m_seekSeqnum = seqnum;
    m_seeking = ok;
    m_seekTarget = start;
    m_segmentStop = ok ? stop : -1;
    m_atEnd = false;
}

void GstEngine::pause()
{
    halt(PlayState::Paused);
}

// The backup engine stops where it is, like a pause; only the reported state differs.
void GstEngine::stop()
{
    halt(PlayState::Stopped);
}

void GstEngine::halt(PlayState state)
{
    if (m_opening) {
        m_wantPlay = false;
        return;
    }
    if (!m_loaded)
        return;
    gst_element_set_state(m_playbin, GST_STATE_PAUSED);
    setPlayState(state);
}

double GstEngine::position()
{
    if (!m_loaded)
        return double(m_lastPos);
    if (m_seeking)
        return double(m_seekTarget);
    return double(queryPosition());
}

qint64 GstEngine::queryPosition()
{
    gint64 ns = -1;
    if (m_playbin && gst_element_query_position(m_playbin, GST_FORMAT_TIME, &ns) && ns >= 0)
        m_lastPos = toMs(ns);
    return m_lastPos;
}

void GstEngine::setPosition(double milliseconds)
{
    if (m_opening || m_loaded)
        m_from = std::max<qint64>(0, std::llround(milliseconds));
}

double GstEngine::duration()
{
    return m_loaded ? double(m_duration) : 0.0;
}

void GstEngine::setEndHint(double milliseconds)
{
    setEndHintValue(milliseconds);
    // A stretch that plays now takes the new end at once (continuous play moves the end
    // from the sentence's to the lesson's right after the play starts); otherwise the
    // next play() takes it, as it does a start asked for with setPosition().
    if (!m_loaded || m_opening || m_from || playState() != PlayState::Playing)
        return;
    const qint64 from = m_seeking ? m_seekTarget : queryPosition();
    const qint64 stop = stopFor(from);
    if (stop != m_segmentStop)
        seekTo(from, stop);
}

qint64 GstEngine::stopFor(qint64 start) const
{
    const double hint = endHint();
    const qint64 stop = hint >= 0 ? qint64(std::llround(hint)) + HintMarginMs : -1;
    // An end behind the start: play on to the end of the file.
    return stop >= 0 && stop <= start ? -1 : stop;
}

bool GstEngine::setVideoWindow(WId window)
{
    m_window = quintptr(window);
    std::lock_guard<std::mutex> lock(m_overlayLock);
    if (m_overlay)
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(m_overlay), guintptr(window));
    return m_playbin != nullptr;
}

bool GstEngine::onSyncMessage(GstMessage *message)
{
    // Runs on a streaming thread: the video sink asks where to draw, and must be told now.
    if (!gst_is_video_overlay_prepare_window_handle_message(message))
        return false;
    GstElement *sink = GST_ELEMENT(GST_MESSAGE_SRC(message));
    std::lock_guard<std::mutex> lock(m_overlayLock);
    if (m_overlay != sink) {
        if (m_overlay)
            gst_object_unref(m_overlay);
        m_overlay = GST_ELEMENT(gst_object_ref(sink));
    }
    // The program's own handlers take the mouse and keys over the picture.
    gst_video_overlay_handle_events(GST_VIDEO_OVERLAY(sink), FALSE);
    if (const quintptr window = m_window)
        gst_video_overlay_set_window_handle(GST_VIDEO_OVERLAY(sink), guintptr(window));
    return true;
}

void GstEngine::onMessage(GstMessage *message)
{
    switch (GST_MESSAGE_TYPE(message)) {
    case GST_MESSAGE_ELEMENT: {
        const QString missing = GstSupport::missingPluginDescription(message);
        if (!missing.isEmpty() && !m_missing.contains(missing))
            m_missing.append(missing);
        break;
    }
    case GST_MESSAGE_ASYNC_DONE:
        if (m_opening) {
            m_opening = false;
            m_loaded = true;
            gint64 ns = -1;
            if (gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &ns) && ns >= 0)
                m_duration = toMs(ns);
            if (m_wantPlay)
                startPlaying();
            else
                setPlayState(PlayState::Ready);
        } else if (m_seeking) {
            // The first one after the seek: those of earlier changes were handled before it.
            m_seeking = false;
            m_lastPos = m_seekTarget;
            Q_EMIT positionLanded(double(m_seekTarget));
        }
        break;
    case GST_MESSAGE_DURATION_CHANGED: {
        gint64 ns = -1;
        if (m_loaded && gst_element_query_duration(m_playbin, GST_FORMAT_TIME, &ns) && ns >= 0)
            m_duration = toMs(ns);
        break;
    }
    case GST_MESSAGE_EOS: {
        // The end of a stretch carries the number of the seek that started it; an end that
        // was on its way before the latest seek is no longer news.
        if (!m_loaded || (m_seekSeqnum != 0 && gst_message_get_seqnum(message) != m_seekSeqnum))
            break;
        m_atEnd = true;
        queryPosition();
        gst_element_set_state(m_playbin, GST_STATE_PAUSED);
        const bool atHint = m_segmentStop >= 0 && (m_duration <= 0 || m_segmentStop < m_duration);
        if (atHint) {
            setPlayState(PlayState::Stopped);
        } else {
            setPlayState(PlayState::Ended);
            setPlayState(PlayState::Stopped);
            Q_EMIT endOfFile();
        }
        break;
    }
    case GST_MESSAGE_ERROR: {
        if (!m_opening && !m_loaded)
            break; // a later error of a file already given up
        GError *err = nullptr;
        gst_message_parse_error(message, &err, nullptr);
        const QString reason = err ? QString::fromUtf8(err->message) : QString();
        g_clear_error(&err);
        if (!m_missing.isEmpty())
            fail(GstSupport::missingPluginsMessage(m_missing));
        else
            fail(QStringLiteral("无法播放媒体文件“%1”：%2").arg(path(), reason));
        break;
    }
    default:
        break;
    }
}
