#pragma once
// The GUI as a table of windows by full name: layouts are lists of names, a
// clone copies every window under the source's name, events call the handlers.
#include "client/pages/IPageWindows.h"

#include <fstream>
#include <map>
#include <sstream>
#include <set>
#include <string>
#include <vector>

class FakePageWindows : public IPageWindows
{
public:
    struct Win
    {
        bool visible = true;
        bool onTop = false;
        std::string text;
        std::map<std::string, std::string> props;
        std::uint32_t id = 0;
        std::multimap<std::string, Handler> handlers;
    };

    // The windows a layout file brings; a file not listed is read from layoutDir.
    std::map<std::string, std::vector<std::string>> layouts;
    std::string layoutDir;
    std::map<std::string, std::string> images; // image name → picture file
    std::map<std::string, Win> wins;
    std::vector<std::string> loaded;
    std::set<std::string> unknown; // names asked for that did not exist

    Win* get(const std::string& name)
    {
        auto it = wins.find(name);
        if (it == wins.end())
        {
            unknown.insert(name);
            return nullptr;
        }
        return &it->second;
    }
    bool visible(const std::string& name) { return wins.count(name) && wins[name].visible; }
    std::string text(const std::string& name) { return wins.count(name) ? wins[name].text : std::string(); }
    // A click as the GUI sends it; false when nothing handled it.
    bool click(const std::string& name, const std::string& event = "MouseClick") { return fireEvent(name, event); }

    bool exists(const std::string& name) override { return wins.count(name) != 0; }
    // The full names of a layout's windows: nested <Window name="..."> elements.
    static bool readLayout(const std::string& path, std::vector<std::string>& names)
    {
        std::ifstream in(path);
        if (!in)
            return false;
        std::stringstream text;
        text << in.rdbuf();
        const std::string xml = text.str();
        std::vector<std::string> stack;
        for (std::size_t at = xml.find('<'); at != std::string::npos; at = xml.find('<', at + 1))
        {
            if (xml.compare(at, 9, "</Window>") == 0)
                stack.pop_back();
            else if (xml.compare(at, 8, "<Window ") == 0)
            {
                const std::size_t end = xml.find('>', at);
                const std::size_t n = xml.find("name=\"", at);
                const std::string name = xml.substr(n + 6, xml.find('"', n + 6) - n - 6);
                stack.push_back(stack.empty() ? name : stack.back() + "/" + name);
                names.push_back(stack.back());
                if (xml[end - 1] == '/')
                    stack.pop_back();
            }
        }
        return true;
    }

    bool loadLayout(const std::string& file) override
    {
        auto it = layouts.find(file);
        if (it == layouts.end() && !layoutDir.empty())
        {
            std::vector<std::string> names;
            if (!readLayout(layoutDir + file, names))
                return false;
            it = layouts.emplace(file, names).first;
        }
        if (it == layouts.end())
            return false;
        loaded.push_back(file);
        for (const std::string& name : it->second)
            wins[name];
        return true;
    }
    bool createWindow(const std::string&, const std::string& name) override
    {
        if (wins.count(name))
            return false;
        wins[name];
        return true;
    }
    bool destroyWindow(const std::string& name) override
    {
        if (!wins.count(name))
            return false;
        for (auto it = wins.begin(); it != wins.end();)
            it = (it->first == name || it->first.compare(0, name.size() + 1, name + "/") == 0) ? wins.erase(it)
                                                                                              : std::next(it);
        return true;
    }
    bool cloneWindow(const std::string& source, const std::string& newName, const std::string& parent) override
    {
        if (!wins.count(source) || !wins.count(parent))
            return false;
        std::map<std::string, Win> copies;
        for (const auto& w : wins)
        {
            if (w.first == source || w.first.compare(0, source.size() + 1, source + "/") == 0)
            {
                Win copy = w.second;
                copy.handlers.clear();
                copies[newName + w.first.substr(source.size())] = copy;
            }
        }
        for (auto& c : copies)
            wins[c.first] = c.second;
        return true;
    }
    bool addChild(const std::string& parent, const std::string& child) override
    {
        return exists(parent) && exists(child);
    }
    void setVisible(const std::string& name, bool v) override
    {
        if (Win* w = get(name))
        {
            const bool hidden = w->visible && !v;
            w->visible = v;
            if (hidden)
                fireEvent(name, "Hidden");
        }
    }
    bool isVisible(const std::string& name) override { return visible(name); }
    void setText(const std::string& name, const std::string& t) override
    {
        if (Win* w = get(name))
            w->text = t;
    }
    std::string getText(const std::string& name) override { return text(name); }
    void setProperty(const std::string& name, const std::string& p, const std::string& v) override
    {
        if (Win* w = get(name))
            w->props[p] = v;
    }
    std::string getProperty(const std::string& name, const std::string& p) override
    {
        Win* w = get(name);
        return w && w->props.count(p) ? w->props[p] : std::string();
    }
    void setAlwaysOnTop(const std::string& name, bool onTop) override
    {
        if (Win* w = get(name))
            w->onTop = onTop;
    }
    void moveToFront(const std::string& name) override { get(name); }
    void moveToBack(const std::string& name) override { get(name); }
    bool makeImage(const std::string& imageName, const std::string& file) override
    {
        images[imageName] = file;
        return true;
    }
    void setId(const std::string& name, std::uint32_t id) override
    {
        if (Win* w = get(name))
            w->id = id;
    }
    std::uint32_t getId(const std::string& name) override
    {
        Win* w = get(name);
        return w ? w->id : 0;
    }
    float getPixelHeight(const std::string&) override { return 30.5f; }
    void placeBelow(const std::string& name, const std::string& source, float dy) override
    {
        if (Win* w = get(name))
            w->props["dy"] = std::to_string(static_cast<int>(dy)) + " below " + source;
    }
    bool subscribe(const std::string& name, const std::string& event, Handler handler) override
    {
        Win* w = get(name);
        if (!w)
            return false;
        w->handlers.emplace(event, std::move(handler));
        return true;
    }
    bool fireEvent(const std::string& name, const std::string& event) override
    {
        Win* w = get(name);
        if (!w)
            return false;
        std::vector<Handler> calls;
        auto range = w->handlers.equal_range(event);
        for (auto it = range.first; it != range.second; ++it)
            calls.push_back(it->second);
        bool handled = false;
        for (Handler& h : calls)
            handled = h(name) || handled;
        return handled;
    }
};
