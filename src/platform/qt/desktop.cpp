/*
 * Answers the game's questions about its device with what Linux, glibc and Qt report.
 * QuerySystemInfo gathers the machine's figures and, with a window, lets DescribeGraphics add
 * those of the OpenGL driver. The other functions stand alone: they measure and trim the heap,
 * find the pictures folder, open web addresses and encode JPEG pictures.
 */
#include "platform/qt/desktop.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QImage>
#include <QLocale>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <fstream>
#include <malloc.h>
#include <unistd.h>

namespace Platform::Desktop {
namespace {

constexpr int AndroidApiLevel = 30;

/// The value of the first "name: value" line of a kernel table.
std::string ReadKernelValue(const char* table, std::string_view name) {
    // Matches by prefix and takes what follows the first colon, so "model name : X" gives "X". A
    // table that cannot be opened yields no lines and so an empty value.
    std::ifstream file(table);
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name))
            return Engine::Trim(line.substr(line.find(':') + 1));
    }
    return {};
}

// Needs a current context before it can ask the driver anything, so it makes a temporary one on an
// offscreen surface. If that fails, the info keeps the "None" that QuerySystemInfo put in as the
// device name.
void DescribeGraphics(SystemInfo& info) {
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    if (!context.create() || !context.makeCurrent(&surface))
        return;
    const auto ask = [&](GLenum name) -> std::string {
        const GLubyte* text = context.functions()->glGetString(name);
        // glGetString returns null on an error, and a std::string must not be built from null.
        return text ? reinterpret_cast<const char*>(text) : "";
    };
    info.graphicsDeviceName = ask(GL_RENDERER);
    info.graphicsDeviceVendor = ask(GL_VENDOR);
    info.graphicsDeviceVersion = ask(GL_VERSION);
    info.graphicsDeviceType = context.isOpenGLES() ? "OpenGLES" : "OpenGL";
    // Packs the version into two digits: OpenGL 4.6 gives 46.
    info.graphicsShaderLevel = context.format().majorVersion() * 10 + context.format().minorVersion();
    context.functions()->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &info.maxTextureSize);
    context.doneCurrent();
}

class QtImageCodec final : public ImageCodec {
public:
    Engine::Bytes ToJpeg(const Engine::Bytes& picture, int quality) const override {
        // A picture that cannot be decoded becomes a null image, whose save fails, so the caller
        // gets empty bytes. The quality is clamped because QImage accepts only 0 to 100, besides
        // -1 for its default.
        QBuffer jpeg;
        if (!QImage::fromData(picture).save(&jpeg, "JPEG", std::clamp(quality, 0, 100)))
            return {};
        return {jpeg.data().begin(), jpeg.data().end()};
    }
};

} // namespace

SystemInfo QuerySystemInfo(bool headless) {
    const QLocale locale = headless ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale::system();
    const std::string language = QLocale::languageToString(locale.language()).toStdString();
    // Memory is counted in MiB: 4,194,304 pages of 4096 bytes, shifted right by 20, give 16384.
    // The product is formed as a long and narrowed only after the shift. A language that
    // SystemLanguage does not name becomes Unknown.
    SystemInfo info{
        .operatingSystem = QSysInfo::prettyProductName().toStdString(),
        .operatingSystemFamily = "Linux",
        .apiLevel = AndroidApiLevel,
        .deviceType = "Handheld",
        .deviceModel = "Desktop " + QSysInfo::currentCpuArchitecture().toStdString(),
        .processorType = ReadKernelValue("/proc/cpuinfo", "model name"),
        .processorCount = QThread::idealThreadCount(),
        .systemMemorySize = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20),
        .graphicsDeviceName = "None",
        .language = Engine::ParseEnum<SystemLanguage>(language).value_or(SystemLanguage::Unknown),
        .currencyCode = locale.currencySymbol(QLocale::CurrencyIsoCode).toStdString(),
    };
    if (!headless)
        DescribeGraphics(info);
    return info;
}

MemoryTotals QueryMemory() {
    // Large blocks are mapped outside the heap and counted apart, and they are wholly in use, so
    // they join both totals. A heap of 100 MB with 60 in use and 40 mapped gives 140, 100, 100 and
    // 60.
    const struct mallinfo2 heap = mallinfo2();
    const auto size = static_cast<int64_t>(heap.arena);
    const auto used = static_cast<int64_t>(heap.uordblks);
    const auto mapped = static_cast<int64_t>(heap.hblkhd);
    return {size + mapped, used + mapped, size, used};
}

void ReleaseFreedMemory() {
    malloc_trim(0);
}

std::filesystem::path PicturesFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::PicturesLocation).toStdString();
}

bool OpenInSystemBrowser(const std::string& url) {
    const QUrl address(QString::fromStdString(url));
    return (address.scheme() == "https" || address.scheme() == "http") && QDesktopServices::openUrl(address);
}

std::shared_ptr<ImageCodec> MakeImageCodec() {
    return std::make_shared<QtImageCodec>();
}

} // namespace Platform::Desktop
