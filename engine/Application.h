#pragma once
#include <functional>
#include <string>

class World;

// What the game asks of the device: quit, links, frame rate, device kind and language,
// resources by name.
class Application {
public:
    Application(World& world, std::string language);

    void quit();
    bool quitRequested() const { return quitRequested_; }
    void openLink(const std::string& url);  // logged, then handed to the device's opener if any
    void setLinkOpener(std::function<void(const std::string&)> opener) { linkOpener_ = std::move(opener); }
    void setTargetFrameRate(int fps) { targetFrameRate_ = fps; }
    int targetFrameRate() const { return targetFrameRate_; }

    enum class DeviceKind { Handheld, Desktop };
    DeviceKind deviceKind() const { return deviceKind_; }
    void setDeviceKind(DeviceKind kind) { deviceKind_ = kind; }

    // The device language by name ("English", "Russian", "Chinese", "ChineseSimplified", ...)
    // and the installed UI culture ("en-US").
    const std::string& systemLanguage() const { return systemLanguage_; }
    void setSystemLanguage(std::string name) { systemLanguage_ = std::move(name); }
    const std::string& cultureName() const { return cultureName_; }
    void setCultureName(std::string name) { cultureName_ = std::move(name); }

    // A resource file from data/resources by name; false when it is missing.
    bool readResource(const std::string& name, std::string& contents) const;
    std::string resourcePath(const std::string& name) const;

private:
    World& world_;
    bool quitRequested_ = false;
    int targetFrameRate_ = -1;
    DeviceKind deviceKind_ = DeviceKind::Handheld;
    std::string systemLanguage_;
    std::string cultureName_;
    std::function<void(const std::string&)> linkOpener_;
};
