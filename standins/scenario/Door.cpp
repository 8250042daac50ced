#include "standins/scenario/Door.h"

#include "libs/platform/Library.h"
#include "libs/platform/Text.h"
#include "plugin/entry/flat/Exports.h"
#include "standins/catalogue/Files.h"
#include "standins/scenario/ComClient.h"

#include <stdexcept>

namespace ovarin::standin {
namespace {

class LibraryDoor final : public Door {
public:
    explicit LibraryDoor(const std::filesystem::path& file) : file_(std::filesystem::absolute(file)) {}

    void start(IDispatch* hostApplication) override
    {
        library_ = platform::Library(platform::fromPath(file_));
        if (!library_)
            throw std::runtime_error("cannot load " + nameOf(file_));

        com_ = ComClient::connect(library_);
        if (com_)
            com_->init(hostApplication);
        else
            exported<decltype(ovarinCreate)>("ovarinCreate")(hostApplication);
    }

    void execute(std::int32_t key) override
    {
        if (com_)
            com_->callBack(key);
        else
            exported<decltype(ovarinExecuteCommand)>("ovarinExecuteCommand")(key);
    }

    void stop() override
    {
        if (com_)
            com_->release();
        else
            exported<decltype(ovarinDelete)>("ovarinDelete")();
    }

    void unload() override
    {
        if (com_ && !com_->canUnloadNow())
            throw std::runtime_error("the library does not agree to be unloaded");
        com_.reset();
        library_ = {};
    }

private:
    template <class Function>
    Function* exported(const char* name) const
    {
        Function* function = library_.find<Function>(name);
        if (function == nullptr)
            throw std::runtime_error(nameOf(file_) + " does not export " + name);
        return function;
    }

    std::filesystem::path file_;
    platform::Library library_;
    std::unique_ptr<ComClient> com_;
};

} // namespace

std::unique_ptr<Door> libraryDoor(const std::filesystem::path& library)
{
    return std::make_unique<LibraryDoor>(library);
}

} // namespace ovarin::standin
