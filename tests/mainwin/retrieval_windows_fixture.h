#pragma once

// The sample project's main window with the single windows its filter and retrieval commands show: the case
// filter, Text Retrieval, the Coding Table and the table's row filter, made for each test and gone after it.

#include "sample_window_fixture.h"

#include "analysis/forms/case_filter_dlg.h"
#include "analysis/forms/coding_table_window.h"
#include "analysis/forms/row_filter_dialog.h"
#include "analysis/forms/text_retrieval_window.h"

#include <memory>

namespace SampleWindow {

class RetrievalWindowsFixture : public SampleWindowFixture
{
protected:
    void SetUp() override
    {
        SampleWindowFixture::SetUp();
        m_query = std::make_unique<TSimpleQuery>();
        SimpleQuery = m_query.get();
        m_search = std::make_unique<TSearchDlg>();
        SearchDlg = m_search.get();
        m_filter = std::make_unique<TDragFilterDlg>();
        DragFilterDlg = m_filter.get();
        m_table = std::make_unique<TDragDropDlg>();
        DragDropDlg = m_table.get();
    }

    void TearDown() override
    {
        SampleWindowFixture::TearDown();
        DragDropDlg = nullptr;
        DragFilterDlg = nullptr;
        SearchDlg = nullptr;
        SimpleQuery = nullptr;
        m_table.reset();
        m_filter.reset();
        m_search.reset();
        m_query.reset();
    }

private:
    std::unique_ptr<TSimpleQuery> m_query;
    std::unique_ptr<TSearchDlg> m_search;
    std::unique_ptr<TDragFilterDlg> m_filter;
    std::unique_ptr<TDragDropDlg> m_table;
};

} // namespace SampleWindow
