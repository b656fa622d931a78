#include "../EngineTestSupport.h"

#include "engine/core/stream/FileHandleDataStream.h"
#include "engine/core/stream/MemoryDataStream.h"
#include "engine/core/xml/ExpatParser.h"
#include "engine/core/xml/XMLAttributes.h"
#include "engine/core/xml/XMLHandler.h"
#include "engine/core/xml/XMLSerializer.h"

#include <OgreColourValue.h>
#include <OgreException.h>
#include <OgreVector.h>

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
using Ogre::Ext::DataStreamPtr;

// Writes each event as one line: "<name k=v ...", ">name" or "'text".
class RecordingHandler : public Ogre::XMLHandler
{
public:
    void elementStart(const std::u16string& element, const Ogre::XMLAttributes& attributes) override
    {
        std::u16string line = u"<" + element;
        for (std::size_t i = 0; i < attributes.getCount(); ++i)
            line += u" " + attributes.getName(i) + u"=" + attributes.getValue(i);
        events.push_back(line);
    }
    void elementEnd(const std::u16string& element) override { events.push_back(u">" + element); }
    void text(const std::u16string& text) override
    {
        if (!events.empty() && events.back()[0] == u'\'')
            events.back() += text; // expat may split one text into runs
        else
            events.push_back(u"'" + text);
    }

    std::vector<std::u16string> events;
};

DataStreamPtr memoryOf(const std::string& bytes)
{
    DataStreamPtr stream(new Ogre::Ext::MemoryDataStream(bytes.size()));
    std::memcpy(stream->getMemoryPtr(), bytes.data(), bytes.size());
    return stream;
}

TEST(ExpatParser, FragmentEventsWithoutTheWrappingElement)
{
    RecordingHandler handler;
    Ogre::ExpatParser::parseXMLString(handler, u"<a k=\"v\"/>text<b/>");
    const std::vector<std::u16string> expected = {u"<a k=v", u">a", u"'text", u"<b", u">b"};
    EXPECT_EQ(handler.events, expected);

    RecordingHandler open;
    EXPECT_NO_THROW(Ogre::ExpatParser::parseXMLString(open, u"<a x=\"1\">"));
    EXPECT_EQ(open.events, std::vector<std::u16string>{u"<a x=1"});

    RecordingHandler broken;
    EXPECT_THROW(Ogre::ExpatParser::parseXMLString(broken, u"<a></b>"), Ogre::InternalErrorException);
}

TEST(ExpatParser, StreamsInAndOutOfMemoryGiveTheSameUtf16Events)
{
    EngineTest::ScopedWorkDir folder;
    // UTF-8 document: attribute order in the block is by name, not document order.
    const std::string document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><r z=\"2\" a=\"1\"><t>\xE4\xB8\xAD\xE6\x96\x87</t></r>";
    RecordingHandler inMemory;
    Ogre::ExpatParser::parseXMLFile(inMemory, memoryOf(document));
    const std::vector<std::u16string> expected = {u"<r a=1 z=2", u"<t", u"'中文", u">t", u">r"};
    EXPECT_EQ(inMemory.events, expected);

    std::FILE* file = std::fopen("doc.xml", "w+b");
    ASSERT_NE(file, nullptr);
    std::fwrite(document.data(), 1, document.size(), file);
    std::rewind(file);
    RecordingHandler onDisk;
    Ogre::ExpatParser::parseXMLFile(onDisk, DataStreamPtr(new Ogre::Ext::FileHandleDataStream("doc.xml", file)));
    EXPECT_EQ(onDisk.events, inMemory.events);

    RecordingHandler broken;
    EngineTest::CapturedEngineLog log;
    EXPECT_THROW(Ogre::ExpatParser::parseXMLFile(broken, memoryOf("<r><x></r>")), Ogre::InternalErrorException);
}

TEST(XMLAttributes, ConversionsAndFailures)
{
    EngineTest::CapturedEngineLog log;
    Ogre::XMLAttributes attributes;
    const struct
    {
        const char16_t* text;
        bool value;
    } bools[] = {{u"true", true}, {u"1", true}, {u"false", false}, {u"0", false}};
    for (const auto& row : bools)
    {
        attributes.add(u"b", row.text);
        EXPECT_EQ(attributes.getValueAsBool(u"b", !row.value), row.value);
    }
    attributes.add(u"b", u"TRUE");
    try
    {
        attributes.getValueAsBool(u"b");
        ADD_FAILURE() << "TRUE is no boolean";
    }
    catch (const Ogre::InvalidParametersException& failure)
    {
        EXPECT_EQ(failure.getSource(), "XMLAttributes::getValue");
        EXPECT_NE(failure.getDescription().find("TRUE"), std::string::npos);
    }
    EXPECT_TRUE(attributes.getValueAsBool(u"missing", true));

    attributes.add(u"n", u" 42");
    EXPECT_EQ(attributes.getValueAsInteger(u"n"), 42);
    attributes.add(u"n", u"12ab");
    EXPECT_EQ(attributes.getValueAsInteger(u"n"), 12);
    attributes.add(u"f", u" 2.5x");
    EXPECT_FLOAT_EQ(attributes.getValueAsFloat(u"f"), 2.5f);
    EXPECT_EQ(attributes.getValueAsInteger(u"missing", 7), 7);
    EXPECT_EQ(attributes.getValueAsString(u"missing", u"d"), u"d");

    Ogre::XMLAttributes empty;
    try
    {
        empty.getName(0);
        ADD_FAILURE();
    }
    catch (const Ogre::InvalidParametersException& failure)
    {
        EXPECT_EQ(failure.getDescription(),
                  "XMLAttributes::getName - The specified index is out of range for this XMLAttributes block.");
    }
    try
    {
        empty.getValue(u"x");
        ADD_FAILURE();
    }
    catch (const Ogre::InvalidParametersException& failure)
    {
        EXPECT_EQ(failure.getDescription(), "XMLAttributes::getValue - no value exists for an attribute named '");
    }
}

TEST(XMLSerializer, DocumentsAttributesAndErrors)
{
    EngineTest::ScopedWorkDir folder;
    EngineTest::CapturedEngineLog log;
    Ogre::XMLSerializer serializer;
    EXPECT_FALSE(serializer.saveXML("none.xml"));
    ASSERT_TRUE(serializer.createXML("Root"));
    TiXmlElement* child = Ogre::XMLSerializer::addChildElement(serializer.getRootElement(), "Colour");
    Ogre::XMLSerializer::setAttribute(child, "r", "0.5");
    Ogre::XMLSerializer::setAttribute(child, "g", "1");
    Ogre::XMLSerializer::setAttribute(child, "b", "0.25");
    ASSERT_TRUE(serializer.saveXML("out.xml"));

    Ogre::XMLSerializer reader;
    std::FILE* file = std::fopen("out.xml", "rb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(reader.openXML(DataStreamPtr(new Ogre::Ext::FileHandleDataStream("out.xml", file))));
    const TiXmlElement* colour = reader.getRootElement()->FirstChildElement("Colour");
    EXPECT_EQ(Ogre::XMLSerializer::readColour(colour), Ogre::ColourValue(0.5f, 1.0f, 0.25f, 1.0f));
    EXPECT_EQ(Ogre::XMLSerializer::readVector3(colour), Ogre::Vector3::ZERO);
    EXPECT_EQ(Ogre::XMLSerializer::getAttribute(nullptr, "r"), "");
    EXPECT_EQ(Ogre::XMLSerializer::getAttribute(colour, "q"), "");

    try
    {
        reader.openXML(memoryOf("<a>\n<b></a>"));
        ADD_FAILURE();
    }
    catch (const Ogre::InvalidParametersException& failure)
    {
        const std::string& text = failure.getDescription();
        EXPECT_EQ(text.find("打开XML文件失败:"), 0u);
        EXPECT_NE(text.find(" ErrorRow:2"), std::string::npos) << text;
    }
    EXPECT_NE(reader.getDocument(), nullptr); // the failed document stays
}
} // namespace
